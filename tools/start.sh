#!/usr/bin/env bash
# Installs what is needed, builds Brennik and starts the panel from the build folder
# (build/src/window/brennik; its settings file "設定.txt" is created beside it on the first
# start). Without a display it runs the panel on a virtual one, saves a screenshot of it,
# prints the screenshot's path and ends the panel again.
# Usage: tools/start.sh [OPTION...]: the options go to the panel (tools/start.sh --settings
# FILE, --help). BRENNIK_JOBS limits the build's parallel jobs (default: the processors).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/environment.sh
source tools/environment.sh user
tools/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "${BRENNIK_JOBS:-$(nproc)}" --target brennik
program=$PWD/build/src/window/brennik

if [ -n "${DISPLAY:-}" ]; then
    echo "starting $program $*"
    exec "$program" "$@"
fi

echo "no display (DISPLAY is empty): starting the panel on a virtual display for a screenshot"
work=$(mktemp -d)
xvfb_pid=""
panel_pid=""
finish() {
    [ -z "$panel_pid" ] || kill "$panel_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# Xvfb picks a free display number itself and writes it to file descriptor 9.
Xvfb -displayfd 9 -noreset -nolisten tcp -screen 0 1024x768x24 9>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && break
    sleep 0.1
done
grep -q '^[0-9][0-9]*$' "$work/display" || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(cat "$work/display")"
export DISPLAY
echo "virtual display $DISPLAY"

"$program" "$@" >"$work/panel.log" 2>&1 &
panel_pid=$!
window=""
for _ in $(seq 100); do
    # Qt also makes small unmapped windows under the program's name: the panel's window is
    # the one that is mapped (it exists a moment before it is, and only then can be captured).
    for candidate in $(xwininfo -root -tree 2>/dev/null |
        sed -n 's/^ *\(0x[0-9a-f]*\) "Brennik": .*/\1/p'); do
        if xwininfo -id "$candidate" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            window=$candidate
            break
        fi
    done
    [ -n "$window" ] && break
    if ! kill -0 "$panel_pid" 2>/dev/null; then
        # Ended without a window: its answer (--help, --version) or what went wrong.
        status=0
        wait "$panel_pid" || status=$?
        panel_pid=""
        cat "$work/panel.log"
        exit "$status"
    fi
    sleep 0.1
done
[ -n "$window" ] || { echo "the panel's window did not appear" >&2; exit 1; }
sleep 0.5  # let it paint
screenshot=$PWD/build/brennik-screenshot.png
import -window "$window" "$screenshot"
echo "screenshot of the panel: $screenshot"
