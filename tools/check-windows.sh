#!/usr/bin/env bash
# Cross-builds store, launcher, platform and their tests with mingw-w64 (the program's
# resource script is compiled with windres into a test that reads it back), runs every
# test program under Wine in a throwaway prefix, and compares the code page 932 tables of
# the Win32 and iconv backends.
# Usage: tools/check-windows.sh BUILD-DIR
# Ends with one line "N passed, N failed": test cases, counted from GoogleTest's output,
# plus any step that failed on its own (registering the COM stand-ins, the comparison).
#
# The COM tests' stand-in servers are registered by
#   tests/windows/com/register.sh PREFIX BUILD-DIR
# after the prefix has booted (WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES are exported); every
# .reg file in tests/windows/com/ is also applied with "wine regedit /S". Every GoogleTest
# program of the build is then run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:?usage: tools/check-windows.sh BUILD-DIR}
mkdir -p "$build"
build=$(cd "$build" && pwd)
jobs=$(nproc)
start=$(date +%s%N)

for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres g++ wine wineserver winepath; do
    command -v "$tool" >/dev/null || {
        echo "windows: $tool is missing (tools/install-deps.sh test installs it)"
        exit 1
    }
done
[ -f /usr/src/googletest/CMakeLists.txt ] || {
    echo "windows: GoogleTest's sources are missing (Debian package googletest)"
    exit 1
}

elapsed() {  # seconds since the start, one decimal
    local tenths=$((($(date +%s%N) - start) / 100000000))
    echo "$((tenths / 10)).$((tenths % 10))"
}

echo "windows: configure and build ($build)"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENNIK_WINDOW=OFF -DBRENNIK_BENCH=OFF \
    -DBRENNIK_WERROR=ON >"$build/configure.log"
cmake --build "$build" -j "$jobs" >"$build/build.log" || {
    tail -n 40 "$build/build.log"
    exit 1
}
echo "windows: built after $(elapsed) s"

failed_steps=0

# A throwaway Wine prefix, booted without a display.
export WINEPREFIX
WINEPREFIX=$(mktemp -d /tmp/brennik-wine.XXXXXX)
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
full=$WINEPREFIX/full-disk
cleanup() {
    wineserver -k 2>/dev/null || true
    if mountpoint -q "$full" 2>/dev/null; then
        umount "$full" || true
    fi
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
wine wineboot -i >"$build/wineboot.log" 2>&1
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >>"$build/wineboot.log" 2>&1
# Out-of-process COM activation hangs in a server that has only just booted the prefix.
wineserver -k
wineserver -w
echo "windows: prefix ready after $(elapsed) s"

# A full disk for the tests of a failed write: a 64 KiB tmpfs as drive T:, where mounting
# is allowed (root); the tests that need it are skipped elsewhere.
mkdir -p "$full"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=64k brennik-full "$full" 2>/dev/null; then
    ln -s "$full" "$WINEPREFIX/dosdevices/t:"
    export BRENNIK_FULL_DISK='T:\'
else
    echo "windows: no full disk (mounting a tmpfs needs root); its tests are skipped"
fi

com=$root/tests/windows/com
"$com/register.sh" "$WINEPREFIX" "$build" >"$build/com-register.log" 2>&1 || {
    echo "windows: registering the COM stand-ins failed, see $build/com-register.log"
    failed_steps=$((failed_steps + 1))
}
for reg in "$com"/*.reg; do
    [ -e "$reg" ] || continue
    wine regedit /S "$(winepath -w "$reg")" >>"$build/com-register.log" 2>&1 || {
        echo "windows: $reg could not be applied"
        failed_steps=$((failed_steps + 1))
    }
done

# Every GoogleTest program of the build, outside GoogleTest's own tree. Output goes to
# files: programs started inside Wine keep a pipe open after the test has ended. Each
# program takes a few seconds at most; one that hangs (a dialog Wine cannot show without
# a display, say) is stopped after two minutes, so the step stays within CI's time.
mapfile -t programs < <(find "$build" -name '*.exe' -not -path '*/CMakeFiles/*' \
    -not -path "$build/googletest/*" -print0 | xargs -0 -r grep -l -a -- '--gtest_list_tests' |
    sort)
logs=$build/wine-logs
rm -rf "$logs"
mkdir -p "$logs"
passed=0
failed=0
for program in "${programs[@]}"; do
    name=$(basename "$program" .exe)
    log=$logs/$name.log
    status=0
    (cd "$(dirname "$program")" && timeout 120 wine "$program" --gtest_color=no \
        >"$log" 2>&1 </dev/null) || status=$?
    tr -d '\r' <"$log" >"$log.txt"
    ok=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p' "$log.txt" | tail -n 1)
    bad=$(sed -n 's/^\[  FAILED  \] \([0-9]*\) tests\?, listed below:$/\1/p' "$log.txt" | tail -n 1)
    skipped=$(sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\?, listed below:$/\1/p' "$log.txt" | tail -n 1)
    ok=${ok:-0}
    bad=${bad:-0}
    if [ "$status" -ne 0 ] && [ "$bad" -eq 0 ]; then
        bad=1  # crashed, hung or never reached its summary
        echo "windows: $name ended with status $status before its summary"
    fi
    passed=$((passed + ok))
    failed=$((failed + bad))
    echo "windows: $name: $ok passed, $bad failed${skipped:+, $skipped skipped}"
    if [ "$bad" -ne 0 ]; then
        grep -E '^\[  FAILED  \]|Failure$' "$log.txt" | head -n 40 | sed 's/^/   | /'
        echo "   | full output: $log.txt"
    fi
done
[ "${#programs[@]}" -gt 0 ] || {
    echo "windows: no test program found in $build"
    failed_steps=$((failed_steps + 1))
}

if tools/compare-cp932.sh "$build" "$logs" >"$logs/cp932-compare.log" 2>&1; then
    echo "windows: $(tail -n 1 "$logs/cp932-compare.log")"
else
    echo "windows: code page 932 differs between the Win32 and the iconv backend:"
    tail -n 20 "$logs/cp932-compare.log" | sed 's/^/   | /'
    failed_steps=$((failed_steps + 1))
fi

echo "windows: done after $(elapsed) s"
failed=$((failed + failed_steps))
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
