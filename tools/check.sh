#!/usr/bin/env bash
# Installs what is needed, builds and runs every test of Brennik:
#   1. the whole program and its unit, window and end-to-end tests, warnings as errors;
#   2. the unit tests again with AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. the fuzz targets of the settings reader, for a bounded time;
#   4. the Windows build (mingw-w64) and its tests under Wine.
# Ends with one line "N passed, N failed", which counts every failed test; a step that
# stops before its tests are counted (a build error, say) is named and counts as failed.
# Each step's output is in out/STEP.log (BRENNIK_OUT chooses the folder), with its time and
# the processor time it took. BRENNIK_JOBS limits the build's and ctest's parallel jobs
# (default: the number of processors).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
# shellcheck source=tools/environment.sh
source tools/environment.sh test
root=$PWD
out=${BRENNIK_OUT:-$root/out}
jobs=${BRENNIK_JOBS:-$(nproc)}
export BRENNIK_JOBS=$jobs
steps=(main sanitizers fuzz windows)

if ! tools/install-deps.sh test; then
    echo "installing the packages failed; not run: ${steps[*]}"
    echo "0 passed, $((1 + ${#steps[@]})) failed"
    exit 1
fi
mkdir -p "$out"

passed=0
failed=0
# Adds the tests a step's log reports: its last line when that is "N passed, N failed"
# (tools/check-windows.sh), else ctest's last summary. A step whose log reports neither
# counts as one test; so does a failure the counts do not show.
count_log() {  # count_log NAME STATUS
    local log=$out/$1.log status=$2 p=0 f=0 found=0 line
    line=$(tr -d '\r' <"$log" | awk 'NF { last = $0 } END { print last }')
    if [[ $line =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
        p=${BASH_REMATCH[1]} f=${BASH_REMATCH[2]} found=1
    else
        line=$(tr -d '\r' <"$log" | awk '/tests failed out of/ { last = $0 } END { print last }')
        if [[ $line =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
            f=${BASH_REMATCH[1]} p=$((BASH_REMATCH[2] - BASH_REMATCH[1])) found=1
        fi
    fi
    if [ "$found" -eq 0 ] && [ "$status" -ne 0 ]; then
        echo "   stopped early: its tests did not run or did not end (its log counts none)"
    fi
    if [ "$found" -eq 0 ] || { [ "$status" -ne 0 ] && [ "$f" -eq 0 ]; }; then
        if [ "$status" -eq 0 ]; then p=$((p + 1)); else f=$((f + 1)); fi
    fi
    echo "   $p passed, $f failed"
    passed=$((passed + p))
    failed=$((failed + f))
}

# step NAME COMMAND...: runs a step, keeps its output in $out/NAME.log, says its time (and
# the processor time, user and system, of the processes it waited for), counts its tests.
step() {
    local name=$1 status=0 real user system TIMEFORMAT='%R %U %S'
    shift
    echo "== $name"
    { time "$@" >"$out/$name.log" 2>&1; } 2>"$out/$name.time" || status=$?
    read -r real user system <"$out/$name.time"
    if [ "$status" -eq 0 ]; then
        echo "   passed in ${real%.*} s (processor time ${user%.*} s user, ${system%.*} s system)"
    else
        echo "   FAILED (status $status) after ${real%.*} s, last lines of $out/$name.log:"
        tail -n 40 "$out/$name.log" | sed 's/^/   | /'
    fi
    count_log "$name" "$status"
}

build_and_test() {  # build_and_test DIR CMAKE-ARGS...
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENNIK_WERROR=ON "$@" &&
        cmake --build "$dir" -j "$jobs" &&
        ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

step main build_and_test "$root/build"
# The sanitizers' reports need file and line, not variables: line tables only (-g1) make that
# build about a fifth cheaper and less than half as big.
step sanitizers build_and_test "$root/build-asan" -DBRENNIK_SANITIZE=ON -DBRENNIK_WINDOW=OFF \
    -DBRENNIK_BENCH=OFF -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
step fuzz tools/fuzz.sh "$root/build-fuzz" 30
step windows tools/check-windows.sh "$root/build-mingw"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
