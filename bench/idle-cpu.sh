#!/usr/bin/env bash
# The CPU time an idle panel takes while it follows its settings file: the real program on the
# offscreen platform, left alone for SECONDS (default 60), its time on a CPU read from /proc.
# Once on a local folder (inotify's notices, no look), then in each FOLDER given, say an sshfs
# mount (no notice comes there: the panel looks at the file once a second); the settings file
# is written there anew.
# Usage: bench/idle-cpu.sh [BUILD-DIR [SECONDS [FOLDER...]]]   (default: build-bench, 60)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))
program=$build/src/window/brennik
[ -x "$program" ] || {
    echo "idle-cpu: $program is missing (cmake --build $build --target brennik)"
    exit 1
}
work=$(mktemp -d /tmp/brennik-idle.XXXXXX)
trap 'rm -rf "$work"' EXIT

cpu_nanoseconds() {
    cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { printf "%d", sum }'
}

# idle FOLDER LABEL: the panel on FOLDER/設定.txt for the given seconds; prints its CPU time.
idle() {
    local folder=$1 label=$2 pid before after
    for i in $(seq 0 39); do printf '"%d","報告 %d","/srv/docs/報告 %d.txt"\r\n' "$i" "$i" "$i"; done \
        >"$folder/設定.txt"
    QT_QPA_PLATFORM=offscreen "$program" --settings "$folder/設定.txt" >/dev/null 2>&1 &
    pid=$!
    sleep 2  # the start-up is not idle time
    # The time on a CPU in nanoseconds, all threads: finer than the clock ticks of stat.
    before=$(cpu_nanoseconds "$pid")
    sleep "$seconds"
    after=$(cpu_nanoseconds "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v label="$label" -v used="$((after - before))" -v span="$seconds" \
        'BEGIN { ms = used / 1e6; printf "idle-cpu: %s: %.1f ms of CPU in %d s, %.4f %% of a core\n", label, ms, span, ms / (span * 10) }'
}

mkdir -p "$work/local"
idle "$work/local" "local folder (notices)"
for folder in "$@"; do
    idle "$folder" "$folder"
done
