#!/usr/bin/env bash
# Start-up of brennik.exe under Wine against a bare one-button Win32 window
# (tests/e2e-wine/tools/bare_window.cpp): the time from starting "wine PROGRAM" to the program's
# top-level window being mapped on the X display, both programs side by side in one prefix on a
# private Xvfb, alternating (bare, panel; then panel, bare; ...) so that a drift of the machine
# falls on both alike. The panel starts in a folder of its own with a settings file of 40
# records. Each start is ended with SIGKILL once its window is mapped; the wineserver and the
# prefix's services stay up between the starts. Not a test: it prints
# the numbers and the ratio of the medians (the goal: at most 1.3).
# Usage: bench/wine-startup.sh [BUILD-MINGW [ROUNDS]]   (default: build-mingw-bench, 20 rounds)
# Builds BUILD-MINGW with the mingw-w64 toolchain and otherwise default options (a release
# build, the program without symbols) first when its programs are missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-mingw-bench}
rounds=${2:-20}
warm_up=3

built() {  # built NAME: the program NAME.exe of the build
    find "$build" -iname "$1.exe" -not -path '*/CMakeFiles/*' 2>/dev/null | head -n 1
}
if [ -z "$(built brennik)" ] || [ -z "$(built e2e_bare_window)" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        >/dev/null
    cmake --build "$build" -j 6 --target brennik e2e_bare_window >/dev/null
fi
panel=$(built brennik)
bare=$(built e2e_bare_window)
[[ -n $panel && -n $bare ]] || {
    echo "wine-startup: brennik.exe or e2e_bare_window.exe is not built in $build" >&2
    exit 1
}

work=$(mktemp -d /tmp/brennik-wine-bench.XXXXXX)
# shellcheck source=tests/e2e-wine/wine_session.sh
source "$root/tests/e2e-wine/wine_session.sh"
trap 'wine_session_end; rm -rf "$work"' EXIT
wine_session_start "$work" "$work"
# A wineserver that stays, with the prefix's own services (explorer, the device manager) kept
# running between the starts: what is measured is the program's start, not the prefix's.
wineserver -k
wineserver -w
wineserver -p
export LC_ALL=C.UTF-8

mkdir -p "$work/app"
cp "$panel" "$work/app/brennik.exe"
cp "$bare" "$work/bare_window.exe"
for i in $(seq 0 39); do
    printf '"%d","%s","%s"\r\n' "$i" "枠 $i" "C:\\資料\\枠 $i.txt"
done | iconv -f UTF-8 -t CP932 >"$work/app/設定.txt"

# one NAME FOLDER PROGRAM: milliseconds from the start to the mapped window.
one() {
    local name=$1 folder=$2 program=$3 pid ms
    (cd "$folder" && "$root/tests/e2e-wine/tools/x_window.py" time-map "$name" "$work/mapped" \
        -- wine "$program")
    read -r pid ms <"$work/mapped"
    kill -KILL "$pid"
    while [ -e "/proc/$pid" ]; do sleep 0.01; done
    sleep 0.2  # the wineserver takes note of the end
    echo "$ms"
}
bare_run() { one "bare window" "$work" ./bare_window.exe; }
panel_run() { one "Brennik" "$work/app" ./brennik.exe; }

for _ in $(seq 1 "$warm_up"); do  # the prefix's services start with the first program
    bare_run >/dev/null
    panel_run >/dev/null
done
bare_ms=()
panel_ms=()
for round in $(seq 1 "$rounds"); do
    if [ $((round % 2)) -eq 1 ]; then
        bare_ms+=("$(bare_run)")
        panel_ms+=("$(panel_run)")
    else
        panel_ms+=("$(panel_run)")
        bare_ms+=("$(bare_run)")
    fi
done

# stats MS...: "MEDIAN MEAN MIN MAX" of the numbers.
stats() {
    printf '%s\n' "$@" | sort -n | awk '
        { v[NR] = $1; sum += $1 }
        END {
            median = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.1f %.1f %.1f %.1f\n", median, sum / NR, v[1], v[NR]
        }'
}
show() {  # show NAME MEDIAN MEAN MIN MAX
    printf '%-24s median %6.1f ms  mean %6.1f ms  min %6.1f ms  max %6.1f ms  (%d starts)\n' \
        "$1" "$2" "$3" "$4" "$5" "$rounds"
}
read -r bare_median bare_rest <<<"$(stats "${bare_ms[@]}")"
read -r panel_median panel_rest <<<"$(stats "${panel_ms[@]}")"
echo "start-up to a mapped window under Wine ($(wine --version), display $DISPLAY)"
# shellcheck disable=SC2086
show "bare one-button window" "$bare_median" $bare_rest
# shellcheck disable=SC2086
show "brennik.exe" "$panel_median" $panel_rest
awk -v p="$panel_median" -v b="$bare_median" \
    'BEGIN { printf "brennik.exe / bare window (medians): %.2fx (goal: at most 1.30x)\n", p / b }'
echo "sizes: brennik.exe $(stat -c %s "$panel") bytes, bare window $(stat -c %s "$bare") bytes"
