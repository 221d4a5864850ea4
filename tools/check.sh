#!/usr/bin/env bash
# Installs what is needed, builds and runs every test of Brennik:
#   1. the whole program and its unit, window and end-to-end tests, warnings as errors;
#   2. the unit tests again with AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. the fuzz targets of the settings reader, for a bounded time;
#   4. the Windows build (mingw-w64) and its tests under Wine.
# Ends with one line "N passed, N failed".
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
root=$PWD
out=${BRENNIK_OUT:-$root/out}
jobs=$(nproc)

tools/install-deps.sh test || exit 1
mkdir -p "$out"

passed=0
failed=0
# Adds the tests a step's log reports (ctest's summary, or a line "N passed, N failed");
# a step whose log reports none counts as one test.
count_log() {  # count_log LOG STATUS
    local log=$1 status=$2 p=0 f=0 found=0 line
    while IFS= read -r line; do
        if [[ $line =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
            f=$((f + BASH_REMATCH[1]))
            p=$((p + BASH_REMATCH[2] - BASH_REMATCH[1]))
            found=1
        fi
    done < <(tr -d '\r' <"$log")
    line=$(tr -d '\r' <"$log" | grep -E '^[0-9]+ passed, [0-9]+ failed$' | tail -n 1)
    if [[ $line =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
        p=$((p + BASH_REMATCH[1]))
        f=$((f + BASH_REMATCH[2]))
        found=1
    fi
    if [ "$found" -eq 0 ] || { [ "$status" -ne 0 ] && [ "$f" -eq 0 ]; }; then
        # No count, or a failure the counts do not show (a build error, say).
        if [ "$status" -eq 0 ]; then p=$((p + 1)); else f=$((f + 1)); fi
    fi
    passed=$((passed + p))
    failed=$((failed + f))
}

step() {  # step NAME COMMAND...: runs a step, keeps its output in $out/NAME.log, counts its tests
    local name=$1 status=0
    shift
    echo "== $name"
    "$@" >"$out/$name.log" 2>&1 || status=$?
    count_log "$out/$name.log" "$status"
    if [ "$status" -eq 0 ]; then
        echo "   passed"
    else
        echo "   FAILED, last lines of $out/$name.log:"
        tail -n 40 "$out/$name.log" | sed 's/^/   | /'
    fi
}

build_and_test() {  # build_and_test DIR CMAKE-ARGS...
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENNIK_WERROR=ON "$@" &&
        cmake --build "$dir" -j "$jobs" &&
        ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

step main build_and_test "$root/build"
step sanitizers build_and_test "$root/build-asan" -DBRENNIK_SANITIZE=ON -DBRENNIK_WINDOW=OFF \
    -DBRENNIK_BENCH=OFF
step fuzz tools/fuzz.sh "$root/build-fuzz" 30
step windows tools/check-windows.sh "$root/build-mingw"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
