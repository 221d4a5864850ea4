#!/usr/bin/env bash
# Runs the Wine end-to-end cases (cases.sh) against the mingw build's brennik.exe, and those of
# the installer (installer_cases.sh) against its brennik-1.00-win64.msi: one private
# Xvfb display and one throwaway Wine prefix with Wine's X11 driver for the whole run, each case
# in a folder of its own, one after the other; after each case the wineserver is stopped, so
# nothing a case started inside Wine outlives it. Run by tools/check-windows.sh; by hand:
#   tests/e2e-wine/run.sh BUILD-MINGW [CASE...]
# Ends with one line "N passed, N failed". Screenshots land in BUILD-MINGW/wine-e2e/screenshots,
# each case's output in BUILD-MINGW/wine-e2e/logs.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: run.sh BUILD-MINGW [CASE...]}" && pwd)
shift

for tool in wine wineserver Xvfb xdotool xwininfo import iconv msiinfo msiextract; do
    command -v "$tool" >/dev/null || {
        echo "wine e2e: $tool is missing (tools/install-deps.sh test installs it)"
        echo "0 passed, 1 failed"
        exit 1
    }
done
/usr/bin/python3 -c 'import gi; gi.require_version("Gtk", "3.0"); from gi.repository import Gtk' \
    2>/dev/null || {
    echo "wine e2e: GTK for Python is missing (python3-gi, gir1.2-gtk-3.0)"
    echo "0 passed, 1 failed"
    exit 1
}

built() {  # built NAME: the program NAME.exe of the build, outside CMake's own folders
    find "$build" -iname "$1.exe" -not -path '*/CMakeFiles/*' | head -n 1
}
export BRENNIK_EXE E2E_BARE_WINDOW E2E_WINDOW_TEXT E2E_DIALOG_TEXT E2E_PROBE E2E_ARTIFACTS BRENNIK_MSI
export E2E_OLDER_MSI
BRENNIK_EXE=$(find "$build/src" -iname brennik.exe -not -path '*/CMakeFiles/*' | head -n 1)
# The installers are made by their own targets (brennik_msi, e2e_older_msi), not by the build
# of everything; their cases fail with a word on what to build when they are missing.
BRENNIK_MSI=$(find "$build" -maxdepth 1 -name 'brennik-*-win64.msi' | head -n 1)
E2E_OLDER_MSI=$build/tests/e2e-wine/brennik-0.90-win64.msi
E2E_BARE_WINDOW=$(built e2e_bare_window)
E2E_WINDOW_TEXT=$(built e2e_window_text)
E2E_DIALOG_TEXT=$(built e2e_dialog_text)
E2E_PROBE=$(built brennik_probe)
E2E_ARTIFACTS=$build/wine-e2e/screenshots
for program in E2E_BARE_WINDOW E2E_WINDOW_TEXT E2E_DIALOG_TEXT E2E_PROBE; do
    [ -n "${!program}" ] || {
        echo "wine e2e: a test program is not built in $build ($program)"
        echo "0 passed, 1 failed"
        exit 1
    }
done

# Every case, in order, and the file that holds it.
declare -A case_file
cases=()
for file in cases.sh installer_cases.sh; do
    for name in $(bash "$here/$file" --list); do
        case_file[$name]=$here/$file
        cases+=("$name")
    done
done
[ "$#" -eq 0 ] || cases=("$@")
if [ -z "$BRENNIK_EXE" ]; then
    # A build configured without the window (BRENNIK_WINDOW=OFF) has no program to drive.
    if grep -q '^BRENNIK_WINDOW:BOOL=OFF$' "$build/CMakeCache.txt" 2>/dev/null; then
        echo "wine e2e: this build has no window (BRENNIK_WINDOW=OFF): only the harness's own case runs"
        cases=(bare_window_takes_click_drop_and_close)
    else
        echo "wine e2e: brennik.exe is not built in $build"
        echo "0 passed, 1 failed"
        exit 1
    fi
fi

logs=$build/wine-e2e/logs
rm -rf "$logs" "$E2E_ARTIFACTS"
mkdir -p "$logs"
work=$(mktemp -d /tmp/brennik-wine-e2e.XXXXXX)
start=$EPOCHREALTIME
seconds() {  # seconds since the start of the run, one decimal
    local now=${EPOCHREALTIME/[.,]/} then=${start/[.,]/}
    local tenths=$(((now - then) / 100000))
    echo "$((tenths / 10)).$((tenths % 10))"
}

# shellcheck source=tests/e2e-wine/wine_session.sh
source "$here/wine_session.sh"
export LC_ALL=C.UTF-8
cleanup() {
    wine_session_end
    rm -rf "$work"
}
trap cleanup EXIT

# The display and the prefix; Wine's X11 driver unmanaged (see harness.sh); the COM stand-ins
# registered.
if ! { wine_session_start "$work" "$logs" &&
    wine_session_set 'HKCU\Software\Wine\X11 Driver' Managed N &&
    wine_session_step "$root/tests/platform/windows/com/register.sh" "$WINEPREFIX" "$build" &&
    wine_session_step wineserver -k; }; then
    echo "wine e2e: the display or the prefix could not be prepared"
    echo "0 passed, 1 failed"
    exit 1
fi
echo "wine e2e: display $DISPLAY, prefix ready after $(seconds) s"

passed=0
failed=0
for name in "${cases[@]}"; do
    case_start=$(seconds)
    if timeout 150 bash "${case_file[$name]:-$here/cases.sh}" "$name" >"$logs/$name.log" 2>&1 \
        </dev/null; then
        passed=$((passed + 1))
        echo "wine e2e: $name passed ($(seconds) s)"
    else
        failed=$((failed + 1))
        echo "wine e2e: $name FAILED ($(seconds) s, from $case_start s)"
        tail -n 30 "$logs/$name.log" | sed 's/^/   | /'
    fi
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
done

echo "wine e2e: done after $(seconds) s"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
