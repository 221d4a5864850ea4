#!/usr/bin/env bash
# Cross-builds the Windows program brennik.exe (the Win32 window) and every test with
# mingw-w64, checks that the program is a GUI program needing only Windows' own DLLs, packs
# the zip and makes the installer for Windows users, runs the test programs under Wine, and
# compares the code page 932 tables of the Win32 and iconv backends:
#   - the layers' tests and the COM stand-ins in a throwaway prefix without a display
#     (programs named *_unregistered_test first, before the stand-ins are registered);
#   - the Win32 window's tests (programs named *_display_test) in a second prefix with
#     Wine's X11 driver on a private Xvfb, once at 96 and once at 144 dpi (BRENNIK_TEST_DPI
#     tells them which);
#   - brennik.exe and its installer end to end (tests/e2e-wine/run.sh: its own prefix and
#     Xvfb, xdotool, msiexec), each case counted as one test.
# Usage: tools/check-windows.sh BUILD-DIR
# Ends with one line "N passed, N failed": test cases, counted from GoogleTest's output,
# plus any step that failed on its own (the program's check, the zip, the installer,
# registering the COM stand-ins, the display, the comparison). A test program that crashes
# or hangs counts every case it did not finish as failed; should the script itself stop
# early, it names the parts it did not run, counts each as a failed test and still ends
# with that line.
#
# The COM tests' stand-in servers are registered by
#   tests/platform/windows/com/register.sh PREFIX BUILD-DIR
# after the prefix has booted (WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES are exported); every
# .reg file in tests/platform/windows/com/ is also applied with "wine regedit /S". Both prefixes come
# from tools/wine-prefix.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/environment.sh
source tools/environment.sh test
# shellcheck source=tools/gtest-counts.sh
source tools/gtest-counts.sh
root=$PWD
build=${1:?usage: tools/check-windows.sh BUILD-DIR}
mkdir -p "$build"
build=$(cd "$build" && pwd)
jobs=${BRENNIK_JOBS:-$(nproc)}
start=$(date +%s%N)
passed=0
failed=0
failed_steps=0

# The parts of this check in their order. `begin PART` marks the one that runs; if the
# script ends before its last line (an error of its own, a part that cannot go on), the
# EXIT trap says where it stopped, names the parts that never ran and counts each of them,
# and the one that stopped, as a failed test.
parts=(tools build imports zip installer prefixes probes unregistered com headless cp932 window e2e)
declare -A part_text=([tools]="the check of its tools" [build]="the build"
    [imports]="the program's imports" [zip]="the zip" [installer]="the installer" [prefixes]="booting the Wine prefixes"
    [probes]="the include probes" [unregistered]="the tests without the COM stand-ins"
    [com]="registering the COM stand-ins" [headless]="the tests without a display"
    [cp932]="the code page 932 comparison" [window]="the window's tests at 96 and 144 dpi"
    [e2e]="the end-to-end run")
running=0
finished=0
begin() {  # begin PART
    local i
    for i in "${!parts[@]}"; do
        [ "${parts[i]}" != "$1" ] || running=$i
    done
}
# Run by the EXIT trap.
# shellcheck disable=SC2317
report_stop() {  # report_stop STATUS
    local i not_run=()
    for ((i = running + 1; i < ${#parts[@]}; i++)); do
        not_run+=("${part_text[${parts[i]}]}")
    done
    echo "windows: stopped early (status $1) in ${part_text[${parts[running]}]}"
    [ "${#not_run[@]}" -eq 0 ] || printf 'windows: not run: %s\n' "${not_run[@]}"
    failed=$((failed + failed_steps + 1 + ${#not_run[@]}))
    echo "$passed passed, $failed failed"
}

elapsed() {  # seconds since the start, one decimal
    local tenths=$((($(date +%s%N) - start) / 100000000))
    echo "$((tenths / 10)).$((tenths % 10))"
}

# Run by the EXIT trap: the prefixes, their servers and displays, the full disk; the report
# of an early stop.
# shellcheck disable=SC2317
finish() {
    local status=$?
    cleanup
    if [ "$finished" -eq 0 ]; then
        report_stop "$status"
        exit 1
    fi
}
# Until the prefixes exist there is nothing to clean up.
# shellcheck disable=SC2317
cleanup() { :; }
trap finish EXIT

for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres x86_64-w64-mingw32-objdump \
    g++ wine wineserver winepath Xvfb iconv wixl msiinfo; do
    command -v "$tool" >/dev/null || {
        echo "windows: $tool is missing (tools/install-deps.sh test installs it)"
        exit 1
    }
done
[ -f /usr/src/googletest/CMakeLists.txt ] || {
    echo "windows: GoogleTest's sources are missing (Debian package googletest)"
    exit 1
}

begin build
echo "windows: configure and build ($build)"
# Line tables only (-g1): enough for a backtrace with file and line under Wine, and a fifth
# cheaper to build than full debug information (a third of the folder's size).
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DBRENNIK_WINDOW=ON -DBRENNIK_BENCH=OFF \
    -DBRENNIK_WERROR=ON >"$build/configure.log"
# Programs a reused build folder holds from targets that are gone (renamed or removed tests)
# would otherwise run below as if they were current: every program is linked anew.
find "$build" -name '*.exe' -not -path '*/CMakeFiles/*' -delete
cmake --build "$build" -j "$jobs" >"$build/build.log" || {
    tail -n 40 "$build/build.log"
    exit 1
}
echo "windows: built after $(elapsed) s"

logs=$build/wine-logs
rm -rf "$logs"
mkdir -p "$logs"

# The program: a GUI program (no console) that loads nothing but Windows' own DLLs, so it
# runs from a folder of its own (the C runtime is msvcrt.dll, part of Windows).
begin imports
program=$build/src/window/brennik.exe
allowed='^(advapi32|comctl32|gdi32|kernel32|msvcrt|ole32|oleaut32|shell32|user32)\.dll$'
if [ -f "$program" ]; then
    x86_64-w64-mingw32-objdump -p "$program" >"$logs/brennik-objdump.txt"
    imports=$(sed -n 's/^\tDLL Name: //p' "$logs/brennik-objdump.txt" | tr '[:upper:]' '[:lower:]')
    others=$(grep -Ev "$allowed" <<<"$imports" | tr '\n' ' ' || true)
    # DLLs loaded with the program, not at their first use (delay loading, which objdump
    # does not list): these the program needs only once its window shows.
    early=$(grep -E '^(comctl32|ole32|oleaut32)\.dll$' <<<"$imports" | tr '\n' ' ' || true)
    if ! grep -q 'Subsystem.*(Windows GUI)' "$logs/brennik-objdump.txt"; then
        echo "windows: brennik.exe is not a GUI program"
        failed_steps=$((failed_steps + 1))
    elif [ -n "$others" ]; then
        echo "windows: brennik.exe needs DLLs that are not Windows' own: $others"
        failed_steps=$((failed_steps + 1))
    elif [ -n "$early" ]; then
        echo "windows: brennik.exe loads $early before its window shows"
        failed_steps=$((failed_steps + 1))
    else
        echo "windows: brennik.exe: a GUI program, $(stat -c %s "$program") bytes" \
            "(with line tables), needing only Windows' own DLLs"
    fi
else
    echo "windows: brennik.exe was not built"
    failed_steps=$((failed_steps + 1))
fi

# The zip for Windows users holds the program and its read-me.
begin zip
zip=$build/brennik-1.00-win64.zip
if cmake --build "$build" --target brennik_zip >>"$build/build.log" 2>&1 &&
    LC_ALL=C.UTF-8 cmake -E tar tf "$zip" >"$logs/zip-contents.txt" 2>&1 &&
    grep -qx 'brennik-1.00-win64/brennik.exe' "$logs/zip-contents.txt" &&
    grep -qx 'brennik-1.00-win64/はじめにお読みください.txt' "$logs/zip-contents.txt"; then
    echo "windows: $(basename "$zip"): $(stat -c %s "$zip") bytes, the program and its read-me"
else
    echo "windows: $(basename "$zip") was not made as it should be, see $logs/zip-contents.txt"
    failed_steps=$((failed_steps + 1))
fi

# The installer for Windows users, and the older one the upgrade cases of the end-to-end run
# install first (tests/e2e-wine/installer_cases.sh).
begin installer
msi=$build/brennik-1.00-win64.msi
if cmake --build "$build" --target brennik_msi e2e_older_msi >>"$build/build.log" 2>&1 &&
    msiinfo export "$msi" File >"$logs/msi-files.txt" 2>&1 &&
    grep -q $'\tbrennik\.exe\t' "$logs/msi-files.txt" &&
    grep -q $'\tbrennik\.installed\t' "$logs/msi-files.txt"; then
    echo "windows: $(basename "$msi"): $(stat -c %s "$msi") bytes, the program and its mark"
else
    echo "windows: $(basename "$msi") was not made as it should be, see $build/build.log" \
        "and $logs/msi-files.txt"
    failed_steps=$((failed_steps + 1))
fi

# Throwaway prefixes, booted side by side: one without a display, and one that draws for
# each DPI the window's tests run at, each on an X server of its own (a prefix's DPI holds
# for the programs started in it), so that those runs go alongside the others.
begin prefixes
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
dpis=(96 144)
headless=$(mktemp -d /tmp/brennik-wine.XXXXXX)
declare -A drawing xvfb
for dpi in "${dpis[@]}"; do
    drawing[$dpi]=$(mktemp -d "/tmp/brennik-wine-$dpi-dpi.XXXXXX")
done
full=$headless/full-disk
# Run by the EXIT trap (finish).
# shellcheck disable=SC2317
cleanup() {
    local dpi
    WINEPREFIX=$headless wineserver -k 2>/dev/null || true
    for dpi in "${dpis[@]}"; do
        WINEPREFIX=${drawing[$dpi]} wineserver -k 2>/dev/null || true
        if [ -n "${xvfb[$dpi]:-}" ]; then
            kill "${xvfb[$dpi]}" 2>/dev/null || true
            wait "${xvfb[$dpi]}" 2>/dev/null || true
        fi
        rm -rf "${drawing[$dpi]}"
    done
    if mountpoint -q "$full" 2>/dev/null; then
        umount "$full" || true
    fi
    rm -rf "$headless"
}
booting=()
for dpi in "${dpis[@]}"; do
    tools/wine-prefix.sh "${drawing[$dpi]}" x11 "$build/wineboot-$dpi-dpi.log" &
    booting+=($!)
done
tools/wine-prefix.sh "$headless" null "$build/wineboot.log"
for job in "${booting[@]}"; do
    wait "$job" || {
        echo "windows: a prefix that draws did not boot, see $build/wineboot-*-dpi.log"
        failed_steps=$((failed_steps + 1))
    }
done
echo "windows: prefixes ready after $(elapsed) s"

# Every GoogleTest program of the build, outside GoogleTest's own tree; those that draw are
# named *_display_test.
mapfile -t programs < <(find "$build" -name '*.exe' -not -path '*/CMakeFiles/*' \
    -not -path "$build/googletest/*" -print0 | xargs -0 -r grep -l -a -- '--gtest_list_tests' |
    sort)
[ "${#programs[@]}" -gt 0 ] || {
    echo "windows: no test program found in $build"
    failed_steps=$((failed_steps + 1))
}
headless_programs=()
drawing_programs=()
for program in "${programs[@]}"; do
    if [[ $program == *_display_test.exe ]]; then
        drawing_programs+=("$program")
    else
        headless_programs+=("$program")
    fi
done

# run_program PROGRAM LABEL: one GoogleTest program in the current prefix; its output in
# LABEL.log, its exit status in LABEL.status. Output goes to files: programs started inside
# Wine keep a pipe open after the test has ended. Each program takes seconds; one that
# hangs (a dialog nobody answers, say) is stopped after two minutes, so the step stays
# within CI's time.
run_program() {
    local program=$1 label=$2 status=0
    (cd "$(dirname "$program")" && timeout 120 wine "$program" --gtest_color=no \
        >"$logs/$label.log" 2>&1 </dev/null) || status=$?
    echo "$status" >"$logs/$label.status"
}

begin probes
# The layering as the cross build keeps it: the include probes of tests/architecture, each
# built with the cross compiler as a file of its layer. Only that folder's tests are read:
# elsewhere ctest would first list the test programs' cases under Wine.
ctest --test-dir "$build/tests/architecture" -L layering >"$logs/layering.log" 2>&1 || true
if [[ $(tr -d '\r' <"$logs/layering.log") =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
    passed=$((passed + BASH_REMATCH[2] - BASH_REMATCH[1]))
    failed=$((failed + BASH_REMATCH[1]))
    echo "windows: include probes: $((BASH_REMATCH[2] - BASH_REMATCH[1])) passed, ${BASH_REMATCH[1]} failed"
else
    echo "windows: the include probes did not run, see $logs/layering.log"
    failed_steps=$((failed_steps + 1))
fi
# count_program LABEL: adds the cases of a program's run to the counts and says how it went.
count_program() {
    local label=$1 log=$logs/$1.log.txt status skipped_text=""
    status=$(cat "$logs/$label.status" 2>/dev/null || echo 1)
    tr -d '\r' <"$logs/$label.log" >"$log" 2>/dev/null || : >"$log"
    gtest_counts "$log" "$status"
    [ -z "$gtest_note" ] || echo "windows: $label $gtest_note"
    passed=$((passed + gtest_passed))
    failed=$((failed + gtest_failed))
    [ "$gtest_skipped" -eq 0 ] || skipped_text=", $gtest_skipped skipped"
    echo "windows: $label: $gtest_passed passed, $gtest_failed failed$skipped_text"
    if [ "$gtest_failed" -ne 0 ]; then
        gtest_failures "$log" | sed 's/^/   | /'
        echo "   | full output: $log"
    fi
}

# The window's tests, for each DPI in its own prefix on a private Xvfb, in the background.
# Wine's "managed" windows wait about 2 s for a window manager when they close; there is
# none, so the test programs' windows are not managed.
drawing_jobs=()
if [ "${#drawing_programs[@]}" -gt 0 ]; then
    for dpi in "${dpis[@]}"; do
        Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 \
            3>"$logs/xvfb-$dpi-dpi.display" 2>"$logs/xvfb-$dpi-dpi.log" &
        xvfb[$dpi]=$!
    done
    for dpi in "${dpis[@]}"; do
        for _ in $(seq 100); do
            [ -s "$logs/xvfb-$dpi-dpi.display" ] && break
            sleep 0.1
        done
        if [ ! -s "$logs/xvfb-$dpi-dpi.display" ]; then
            echo "windows: Xvfb did not start, see $logs/xvfb-$dpi-dpi.log"
            failed_steps=$((failed_steps + 1))
            continue
        fi
        (
            # Each DPI's prefix only in its own subshell; the headless one is set below.
            # shellcheck disable=SC2030
            export WINEPREFIX=${drawing[$dpi]} BRENNIK_TEST_DPI=$dpi
            DISPLAY=:$(head -n 1 "$logs/xvfb-$dpi-dpi.display")
            export DISPLAY
            wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
                >>"$logs/wine-reg-$dpi-dpi.log" 2>&1
            for program in "${drawing_programs[@]}"; do
                wine reg add "HKCU\\Software\\Wine\\AppDefaults\\$(basename "$program")\\X11 Driver" \
                    /v Managed /d N /f >>"$logs/wine-reg-$dpi-dpi.log" 2>&1
                run_program "$program" "$(basename "$program" .exe)-$dpi-dpi"
            done
        ) &
        drawing_jobs+=($!)
    done
fi

# The other tests in the prefix without a display (the window's prefixes stay in their
# subshells).
# shellcheck disable=SC2031
export WINEPREFIX=$headless

# A full disk for the tests of a failed write: a 64 KiB tmpfs as drive T:, where mounting
# is allowed (root); the tests that need it are skipped elsewhere.
mkdir -p "$full"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=64k brennik-full "$full" 2>/dev/null; then
    ln -s "$full" "$WINEPREFIX/dosdevices/t:"
    export BRENNIK_FULL_DISK="T:\\"
else
    echo "windows: no full disk (mounting a tmpfs needs root); its tests are skipped"
fi

# Programs named *_unregistered_test run first, while Excel, Word and the browser object are
# not there (opening files with their associated programs instead).
begin unregistered
rest=()
for program in "${headless_programs[@]}"; do
    if [[ $program == *_unregistered_test.exe ]]; then
        label=$(basename "$program" .exe)
        run_program "$program" "$label"
        count_program "$label"
    else
        rest+=("$program")
    fi
done
headless_programs=("${rest[@]}")

begin com
com=$root/tests/platform/windows/com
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

begin headless
for program in "${headless_programs[@]}"; do
    label=$(basename "$program" .exe)
    run_program "$program" "$label"
    count_program "$label"
done

begin cp932
if tools/compare-cp932.sh "$build" "$logs" >"$logs/cp932-compare.log" 2>&1; then
    echo "windows: $(tail -n 1 "$logs/cp932-compare.log")"
else
    echo "windows: code page 932 differs between the Win32 and the iconv backend:"
    tail -n 20 "$logs/cp932-compare.log" | sed 's/^/   | /'
    failed_steps=$((failed_steps + 1))
fi
echo "windows: headless tests done after $(elapsed) s"

begin window
for job in "${drawing_jobs[@]}"; do
    wait "$job" || true
done
for dpi in "${dpis[@]}"; do
    [ -s "$logs/xvfb-$dpi-dpi.display" ] || continue
    for program in "${drawing_programs[@]}"; do
        count_program "$(basename "$program" .exe)-$dpi-dpi"
    done
done
[ "${#drawing_jobs[@]}" -eq 0 ] || echo "windows: window tests done after $(elapsed) s"

# End to end: brennik.exe under Wine's X11 driver on a private Xvfb display, in a prefix of its
# own (tests/e2e-wine/run.sh); each case counts as one test.
# A failed case is counted from its line, not taken for the end of this script.
begin e2e
tests/e2e-wine/run.sh "$build" >"$logs/wine-e2e.log" 2>&1 </dev/null || true
tr -d '\r' <"$logs/wine-e2e.log" >"$logs/wine-e2e.log.txt"
count_line='^[0-9]+ passed, [0-9]+ failed$'
awk -v count="$count_line" '$0 !~ count { print "windows: " $0 }' "$logs/wine-e2e.log.txt"
counts=$(awk -v count="$count_line" '$0 ~ count { last = $0 } END { print last }' \
    "$logs/wine-e2e.log.txt")
if [[ $counts =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
    passed=$((passed + BASH_REMATCH[1]))
    failed=$((failed + BASH_REMATCH[2]))
else
    echo "windows: the end-to-end run reported no count, see $logs/wine-e2e.log"
    failed_steps=$((failed_steps + 1))
fi

echo "windows: done after $(elapsed) s"
failed=$((failed + failed_steps))
finished=1
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
