#!/usr/bin/env bash
# Runs tests in folders on an sshfs mount: a private sshd on 127.0.0.1 (its own keys and
# configuration, a free port) serves a temporary folder, sshfs mounts it through FUSE, and the
# tests' temporary folders (TMPDIR) lie in the mount. The platform's cases of replacing,
# locking and identities, the store's cases of a shared settings file, and panels (processes
# of their own) saving on one file there with editors rewriting it; then the panels again
# with every second one on a second mount of the same folder, as on another computer. Needs root (sshd, FUSE)
# and Debian's sshfs and openssh-server (tools/install-deps.sh installs them); without them,
# or where the mount cannot be made, it says so and ends with 77 (skipped).
# Usage: tests/netfs/sshfs.sh BUILD-DIR
set -euo pipefail
# shellcheck source=tests/netfs/mounted_runs.sh
. "$(dirname "$0")/mounted_runs.sh"
build=$(cd "${1:?usage: tests/netfs/sshfs.sh BUILD-DIR}" && pwd)
skip() {
    echo "sshfs: skipped: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "sshd and FUSE need root"
[ -c /dev/fuse ] || skip "no /dev/fuse on this machine"
for tool in /usr/sbin/sshd sshfs ssh-keygen fusermount python3; do
    command -v "$tool" >/dev/null || skip "$tool is missing (tools/install-deps.sh installs it)"
done

work=$(mktemp -d /tmp/brennik-sshfs.XXXXXX)
served=$work/served
mounted=$work/mounted
second=$work/second
mkdir -p "$served" "$mounted" "$second" /run/sshd
chmod 755 "$work"  # the tests run some cases as the user nobody
sshd_pid=
# Run by the EXIT trap.
# shellcheck disable=SC2317
cleanup() {
    leave_mounts "$sshd_pid" "$mounted" "$second"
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

for mount in "$mounted" "$second"; do
    sshfs "root@127.0.0.1:$served" "$mount" -p "$port" \
        -o IdentityFile="$work/client_key" -o StrictHostKeyChecking=no \
        -o UserKnownHostsFile=/dev/null -o LogLevel=ERROR -o allow_other,default_permissions || {
        sed 's/^/   | /' "$work/sshd.log"
        skip "the mount could not be made (sshd's log above)"
    }
done
echo "sshfs: $served served on 127.0.0.1:$port, mounted at $mounted and $second"

tag=sshfs
first=$mounted
# Not the case of a link made through the mount: its target, a path in the mount, is
# followed on the server, where this loopback mount makes it lead back into the mount.
platform='ReplaceFileContents*:SettingsLock*:FileIdentity*:Table/CheckedReplace*:Table/IdentityAfterwards*'
platform+=':Table/LockFile*:LockFileHold*:Table/SecondMount*:SecondMountRace*'
platform+=':-ReplaceFileContentsPosix.ALinkIsLockedBesideItsTarget'
run_mounted_cases "$platform" "$platform" 'SharedFile*:SwappedPanel*:Store/KeptOnSave*'
exit "$status"
