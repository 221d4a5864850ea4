#!/usr/bin/env bash
# Start-up of brennik.exe under Wine against a bare one-button Win32 window
# (tests/e2e-wine/tools/bare_window.cpp): the time from starting "wine PROGRAM" to the X
# MapNotify of the program's top-level window, both programs in one prefix on a private Xvfb,
# alternating (bare, panel; then panel, bare; ...) so that a drift of the machine falls on both
# alike. The panel starts in a folder of its own with a settings file of 40 records.
#
# The prefix stays up as Windows' shell does: a persistent wineserver, and a program without a
# visible window (tests/e2e-wine/tools/desktop_keeper.cpp) that keeps Wine's explorer, the
# desktop's owner, from ending about a second after each start's end, which would make every
# next start pay its restart. Each start is ended with SIGKILL once its window is mapped; the
# next begins once the kernel has ended the process (it is a zombie: nobody waits for it here)
# and the wineserver has had a moment to take note.
#
# Two series: everything on one processor (taskset -c 0: Xvfb, the wineserver, explorer and
# the programs), then on all of them. Not a test: it prints each side's median and fastest
# start and the ratios (the goal: at most 1.3 for the medians).
# Usage: bench/wine-startup.sh [BUILD-MINGW [ROUNDS]]   (default: build-mingw-bench, 30 rounds)
# Builds BUILD-MINGW with the mingw-w64 toolchain and otherwise default options (a release
# build, the program without symbols) first when its programs are missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-mingw-bench}
rounds=${2:-30}
warm_up=3

built() {  # built NAME: the program NAME.exe of the build
    find "$build" -iname "$1.exe" -not -path '*/CMakeFiles/*' 2>/dev/null | head -n 1
}
programs=(brennik e2e_bare_window e2e_desktop_keeper)
for program in "${programs[@]}"; do
    [ -n "$(built "$program")" ] && continue
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        >/dev/null
    cmake --build "$build" -j 4 --target "${programs[@]}" >/dev/null
    break
done
panel=$(built brennik)
bare=$(built e2e_bare_window)
keeper=$(built e2e_desktop_keeper)
[[ -n $panel && -n $bare && -n $keeper ]] || {
    echo "wine-startup: brennik.exe, e2e_bare_window.exe or e2e_desktop_keeper.exe is not" \
        "built in $build" >&2
    exit 1
}

work=$(mktemp -d /tmp/brennik-wine-bench.XXXXXX)
# shellcheck source=tests/e2e-wine/wine_session.sh
# shellcheck source=tests/e2e-wine/wine_session.sh
source "$root/tests/e2e-wine/wine_session.sh"
trap 'wine_session_end; rm -rf "$work"' EXIT
wine_session_start "$work" "$work"
export LC_ALL=C.UTF-8

mkdir -p "$work/app"
cp "$panel" "$work/app/brennik.exe"
cp "$bare" "$work/bare_window.exe"
cp "$keeper" "$work/desktop_keeper.exe"
for i in $(seq 0 39); do
    printf '"%d","%s","%s"\r\n' "$i" "枠 $i" "C:\\資料\\枠 $i.txt"
done | iconv -f UTF-8 -t CP932 >"$work/app/設定.txt"

all_processors=$(taskset -cp $$ | sed 's/.*: //')
pin=()  # the taskset prefix of the series' commands

# gone PID: true once the process has ended (a zombie, or reaped).
gone() {
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1) || true
    [ -z "$state" ] || [ "$state" = Z ]
}

# one NAME FOLDER PROGRAM: milliseconds from the start to the mapped window.
one() {
    local name=$1 folder=$2 program=$3 pid ms
    (cd "$folder" && "${pin[@]}" "$root/tests/e2e-wine/tools/x_window.py" time-map "$name" \
        "$work/mapped" -- wine "$program")
    read -r pid ms <"$work/mapped"
    kill -KILL "$pid"
    until gone "$pid"; do sleep 0.005; done
    sleep 0.2  # the wineserver takes note of the end
    echo "$ms"
}
bare_run() { one "bare window" "$work" ./bare_window.exe; }
panel_run() { one "Brennik" "$work/app" ./brennik.exe; }

# start_prefix PROCESSORS: the X server on PROCESSORS, a persistent wineserver and the
# desktop's keeper started on them.
start_prefix() {
    wineserver -k 2>/dev/null || true
    wineserver -w
    taskset -a -cp "$1" "$WINE_SESSION_XVFB" >/dev/null
    pin=(taskset -c "$1")
    "${pin[@]}" wineserver -p
    (cd "$work" && "${pin[@]}" wine ./desktop_keeper.exe </dev/null >/dev/null 2>&1 &)
}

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
    printf '  %-24s median %6.1f ms  mean %6.1f ms  fastest %6.1f ms  slowest %6.1f ms\n' \
        "$1" "$2" "$3" "$4" "$5"
}

# series TITLE PROCESSORS: the rounds with everything on PROCESSORS, and their figures.
series() {
    start_prefix "$2"
    local round bare_ms=() panel_ms=()
    for _ in $(seq 1 "$warm_up"); do  # the prefix's services start with the first program
        bare_run >/dev/null
        panel_run >/dev/null
    done
    for round in $(seq 1 "$rounds"); do
        if [ $((round % 2)) -eq 1 ]; then
            bare_ms+=("$(bare_run)")
            panel_ms+=("$(panel_run)")
        else
            panel_ms+=("$(panel_run)")
            bare_ms+=("$(bare_run)")
        fi
    done
    local bare_median bare_mean bare_min bare_max panel_median panel_mean panel_min panel_max
    read -r bare_median bare_mean bare_min bare_max <<<"$(stats "${bare_ms[@]}")"
    read -r panel_median panel_mean panel_min panel_max <<<"$(stats "${panel_ms[@]}")"
    echo "$1 ($rounds starts each):"
    show "bare one-button window" "$bare_median" "$bare_mean" "$bare_min" "$bare_max"
    show "brennik.exe" "$panel_median" "$panel_mean" "$panel_min" "$panel_max"
    awk -v pm="$panel_median" -v bm="$bare_median" -v pf="$panel_min" -v bf="$bare_min" 'BEGIN {
        printf "  brennik.exe / bare window: medians %.2fx (goal: at most 1.30x), fastest %.2fx\n",
            pm / bm, pf / bf }'
}

echo "start-up to a mapped window under Wine ($(wine --version), display $DISPLAY)"
series "on processor 0 (taskset -c 0)" 0
series "on processors $all_processors" "$all_processors"
echo "sizes: brennik.exe $(stat -c %s "$panel") bytes, bare window $(stat -c %s "$bare") bytes"
