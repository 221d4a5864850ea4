#!/usr/bin/env bash
# Runs the platform tests' cases of replacing and locking the settings file in folders on
# an sshfs mount: a private sshd on 127.0.0.1 (its own keys and configuration, a free
# port) serves a temporary folder, sshfs mounts it through FUSE, and the tests' temporary
# folders (TMPDIR) lie in the mount. Needs root (sshd, FUSE) and Debian's sshfs and
# openssh-server (tools/install-deps.sh netfs installs them).
# Usage: tests/netfs/sshfs-platform.sh BUILD-DIR [GTEST-FILTER]
set -euo pipefail
build=$(cd "${1:?usage: tests/netfs/sshfs-platform.sh BUILD-DIR [GTEST-FILTER]}" && pwd)
filter=${2:-'ReplaceFileContents*:SettingsLock*:FileIdentity*:Table/CheckedReplace*:Table/IdentityAfterwards*'}
for tool in sshd sshfs ssh-keygen fusermount; do
    command -v "$tool" >/dev/null || {
        echo "sshfs: $tool is missing (tools/install-deps.sh netfs installs it)"
        exit 1
    }
done

work=$(mktemp -d /tmp/brennik-sshfs.XXXXXX)
served=$work/served
mounted=$work/mounted
mkdir -p "$served" "$mounted" /run/sshd
chmod 755 "$work"  # the tests run some cases as the user nobody
sshd_pid=
# Run by the EXIT trap.
# shellcheck disable=SC2317
cleanup() {
    if mountpoint -q "$mounted" 2>/dev/null; then
        fusermount -u "$mounted" 2>/dev/null || umount -l "$mounted" || true
    fi
    if [ -n "$sshd_pid" ]; then
        kill "$sshd_pid" 2>/dev/null || true
        wait "$sshd_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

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
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
PidFile $work/sshd.pid
Subsystem sftp internal-sftp
CONFIG
/usr/sbin/sshd -D -e -f "$work/sshd_config" 2>"$work/sshd.log" &
sshd_pid=$!
for _ in $(seq 50); do
    (echo >"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
done

sshfs "root@127.0.0.1:$served" "$mounted" -p "$port" \
    -o IdentityFile="$work/client_key" -o StrictHostKeyChecking=no \
    -o UserKnownHostsFile=/dev/null -o LogLevel=ERROR -o allow_other,default_permissions || {
    echo "sshfs: the mount failed; sshd said:"
    sed 's/^/   | /' "$work/sshd.log"
    exit 1
}
echo "sshfs: $served served on 127.0.0.1:$port, mounted at $mounted"

logs=$build/sshfs-logs
rm -rf "$logs"
mkdir -p "$logs"
status=0
for program in tests/platform/brennik_platform_tests tests/platform/brennik_platform_posix_tests; do
    (cd "$build/$(dirname "$program")" &&
        TMPDIR=$mounted "./$(basename "$program")" --gtest_filter="$filter" --gtest_color=no) \
        >"$logs/$(basename "$program").log" 2>&1 || status=1
    grep -E '^\[  (PASSED|FAILED|SKIPPED) +\]|Failure$' "$logs/$(basename "$program").log" |
        sed "s|^|sshfs: $(basename "$program"): |" || true
done
exit "$status"
