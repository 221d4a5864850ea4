#!/usr/bin/env bash
# The CPU time an idle panel takes while it follows its settings file: the real program on the
# offscreen platform, left alone for SECONDS (default 60), its user and system time read from
# /proc. Once on a local folder (inotify's notices, no look), and, where root, FUSE, sshd and
# sshfs are at hand, once on an sshfs mount of a private sshd on 127.0.0.1 (no notice comes
# there: the panel looks at the file once a second).
# Usage: bench/idle-cpu.sh [BUILD-DIR [SECONDS]]   (default: build-bench, 60)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
seconds=${2:-60}
program=$build/src/window/brennik
[ -x "$program" ] || {
    echo "idle-cpu: $program is missing (cmake --build $build --target brennik)"
    exit 1
}
work=$(mktemp -d /tmp/brennik-idle.XXXXXX)
sshd_pid=
cleanup() {
    if mountpoint -q "$work/mounted" 2>/dev/null; then
        fusermount -u "$work/mounted" 2>/dev/null || umount -l "$work/mounted" || true
    fi
    if [ -n "$sshd_pid" ]; then kill "$sshd_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

CpuNanoseconds() {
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
    before=$(CpuNanoseconds "$pid")
    sleep "$seconds"
    after=$(CpuNanoseconds "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v label="$label" -v used="$((after - before))" -v span="$seconds" \
        'BEGIN { ms = used / 1e6; printf "idle-cpu: %s: %.1f ms of CPU in %d s, %.4f %% of a core\n", label, ms, span, ms / (span * 10) }'
}

mkdir -p "$work/local"
idle "$work/local" "local folder (notices)"

if [ "$(id -u)" -ne 0 ] || [ ! -c /dev/fuse ] || ! command -v sshfs >/dev/null ||
    [ ! -x /usr/sbin/sshd ]; then
    echo "idle-cpu: sshfs skipped (needs root, /dev/fuse, sshfs and sshd)"
    exit 0
fi
mkdir -p "$work/served" "$work/mounted" /run/sshd
ssh-keygen -q -t ed25519 -N '' -f "$work/host_key"
ssh-keygen -q -t ed25519 -N '' -f "$work/client_key"
cp "$work/client_key.pub" "$work/authorized_keys"
chmod 600 "$work/authorized_keys"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat >"$work/sshd_config" <<CONFIG
ListenAddress 127.0.0.1
Port $port
HostKey $work/host_key
AuthorizedKeysFile $work/authorized_keys
PermitRootLogin prohibit-password
PasswordAuthentication no
UsePAM no
StrictModes no
PidFile $work/sshd.pid
Subsystem sftp internal-sftp
CONFIG
/usr/sbin/sshd -D -e -f "$work/sshd_config" 2>"$work/sshd.log" &
sshd_pid=$!
sleep 0.5
sshfs -p "$port" -o IdentityFile="$work/client_key" -o StrictHostKeyChecking=no \
    -o UserKnownHostsFile=/dev/null "root@127.0.0.1:$work/served" "$work/mounted"
idle "$work/mounted" "sshfs mount (a look each second)"
