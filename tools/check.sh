#!/usr/bin/env bash
# Installs what is needed, builds and runs every test of Brennik:
#   1. the whole program and its unit, window and end-to-end tests, warnings as errors;
#   2. the unit tests again with AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. the fuzz targets of the settings reader, for a bounded time;
#   4. the Windows build (mingw-w64) and its tests under Wine.
# Ends with one line "N passed, N failed".
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=${BRENNIK_OUT:-$root/out}
jobs=$(nproc)

tools/install-deps.sh test || exit 1
mkdir -p "$out"

passed=0
failed=0
step() {  # step NAME COMMAND...: runs a step, counts it, keeps its output in $out/NAME.log
    local name=$1
    shift
    echo "== $name"
    if "$@" >"$out/$name.log" 2>&1; then
        passed=$((passed + 1))
        echo "   passed"
    else
        failed=$((failed + 1))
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

grep -h -E '^[0-9]+% tests passed' "$out"/*.log 2>/dev/null | sed 's/^/ctest: /'
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
