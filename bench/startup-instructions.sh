#!/usr/bin/env bash
# Counts the instructions the program and a bare Qt window carry out before their event loops
# start (their windows are mapped from there), and up to the end of their first frame, under
# callgrind on a private Xvfb display. Unlike the times of bench/run.sh, which this machine's
# other work moves by several per cent from run to run, the counts repeat to a tenth of one:
# they show a change of start-up work that the times cannot.
# Usage: bench/startup-instructions.sh [BUILD-DIR]   (default: build-bench, as bench/run.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

tools/install-deps.sh bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j 6 --target brennik brennik_bare_window >/dev/null

tmp=$(mktemp -d "${TMPDIR:-/tmp}/brennik-instructions.XXXXXX")
xvfb=""
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
    rm -rf "$tmp"
}
trap cleanup EXIT
Xvfb -displayfd 9 -noreset -nolisten tcp -screen 0 1024x768x24 9>"$tmp/display" \
    >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do grep -q '^[0-9][0-9]*$' "$tmp/display" && break; sleep 0.05; done
mkdir -p "$tmp/home" "$tmp/runtime" "$tmp/panel" "$tmp/bare"
chmod 700 "$tmp/runtime"
DISPLAY=":$(cat "$tmp/display")"
export DISPLAY HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/runtime"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
unset DBUS_SESSION_BUS_ADDRESS QT_ACCESSIBILITY WAYLAND_DISPLAY

# The panel in a folder of its own with 40 records of Japanese captions, as bench/run.sh's.
cp "$build/src/window/brennik" "$tmp/panel/"
cp "$build/bench/brennik_bare_window" "$tmp/bare/"
for i in $(seq 0 39); do
    caption="月次報告書①～第${i}版"
    path="/home/髙橋/業務資料/${caption}.xls"
    [ "$i" -eq 0 ] && path=/tmp/book.xls
    printf '"%s","%s","%s"\r\n' "$i" "$caption" "$path"
done | iconv -f UTF-8 -t CP932 >"$tmp/panel/設定.txt"

# count PROGRAM NAME: runs PROGRAM under callgrind until it has drawn and settled (callgrind
# runs it some fifty times slower), then prints NAME, the instructions before the event loop
# and those in it so far (its first frame, and nothing more while it waits).
count() {
    valgrind --tool=callgrind --callgrind-out-file="$tmp/$2.out" "$1" >"$tmp/$2.log" 2>&1 &
    local pid=$!
    sleep 10
    callgrind_control --dump "$pid" >/dev/null 2>&1
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    local dumps dump
    dumps=("$tmp/$2.out".*)
    dump=${dumps[0]}
    local total loop
    total=$(sed -n 's/^summary: //p' "$dump")
    loop=$(callgrind_annotate --inclusive=yes "$dump" |
           awk '/QApplication::exec\(\)/ && !found { gsub(",", "", $1); print $1; found = 1 }')
    echo "$2 $((total - loop)) $loop"
}
{
    count "$tmp/bare/brennik_bare_window" bare
    count "$tmp/panel/brennik" panel
} | awk '
    { before[$1] = $2; loop[$1] = $3 }
    END {
        printf "%-44s %12s %12s\n", "instructions (millions)", "bare Qt", "panel"
        printf "%-44s %12.2f %12.2f  %5.3fx\n", "before the event loop (to a mapped window)",
               before["bare"] / 1e6, before["panel"] / 1e6, before["panel"] / before["bare"]
        printf "%-44s %12.2f %12.2f  %5.3fx\n", "to the end of the first frame",
               (before["bare"] + loop["bare"]) / 1e6, (before["panel"] + loop["panel"]) / 1e6,
               (before["panel"] + loop["panel"]) / (before["bare"] + loop["bare"])
    }'
