#!/usr/bin/env bash
# Runs tests in a folder of a Samba share mounted through FUSE (smbnetfs), twice, as two
# computers would see one shared folder: a private smbd on 127.0.0.1 (its own
# configuration, a free port, a guest share of a temporary folder) and two smbnetfs mounts.
# The platform's cases of replacing, locking and identities and the store's cases of a shared
# settings file run in the first mount; the sharing tests (panels as processes of their own,
# with editors) in the first, then with every second panel through the second mount. Needs
# root (smbd, FUSE) and Debian's samba and smbnetfs (tools/install-deps.sh installs them);
# without them, or where the mounts cannot be made, it says so and ends with 77 (skipped).
# Usage: tests/netfs/samba.sh BUILD-DIR
set -euo pipefail
# shellcheck source=tests/netfs/mounted_runs.sh
. "$(dirname "$0")/mounted_runs.sh"
build=$(cd "${1:?usage: tests/netfs/samba.sh BUILD-DIR}" && pwd)
skip() {
    echo "samba: skipped: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "smbd and FUSE need root"
[ -c /dev/fuse ] || skip "no /dev/fuse on this machine"
for tool in /usr/sbin/smbd smbnetfs fusermount python3; do
    command -v "$tool" >/dev/null || skip "$tool is missing (tools/install-deps.sh installs it)"
done

work=$(mktemp -d /tmp/brennik-samba.XXXXXX)
served=$work/served
mount1=$work/first
mount2=$work/second
mkdir -p "$served" "$mount1" "$mount2" "$work/home/.smb" "$work/samba"
chmod 755 "$work"
smbd_pid=
# Run by the EXIT trap.
# shellcheck disable=SC2317
cleanup() {
    leave_mounts "$smbd_pid" "$mount1" "$mount2"
    rm -rf "$work"
}
trap cleanup EXIT

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
state=$work/samba
cat >"$work/smb.conf" <<CONFIG
[global]
  smb ports = $port
  interfaces = 127.0.0.1
  bind interfaces only = yes
  disable netbios = yes
  private dir = $state
  state directory = $state
  cache directory = $state
  lock directory = $state
  pid directory = $state
  log file = $work/smbd.log
  security = user
  map to guest = Bad User
  guest account = root
  server min protocol = SMB2
  load printers = no
  printing = bsd
  printcap name = /dev/null
[share]
  path = $served
  guest ok = yes
  read only = no
  force user = root
CONFIG
# In a session of its own: smbd signals its whole process group as it ends.
setsid /usr/sbin/smbd -F --no-process-group -s "$work/smb.conf" </dev/null >"$work/smbd.out" 2>&1 &
smbd_pid=$!
for _ in $(seq 50); do
    (echo >"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
done

# smbnetfs takes its configuration from ~/.smb, which must be the user's alone.
printf 'auth "guest" ""\nsmb_query_browsers "false"\n' >"$work/home/.smb/smbnetfs.conf"
chmod 700 "$work/home/.smb"
chmod 600 "$work/home/.smb/smbnetfs.conf"
for mount in "$mount1" "$mount2"; do
    HOME=$work/home smbnetfs "$mount" -o config="$work/home/.smb/smbnetfs.conf",local_charset=UTF-8 ||
        skip "smbnetfs could not mount the share"
done
share=127.0.0.1:$port/share
for _ in $(seq 50); do
    [ -d "$mount1/$share" ] && [ -d "$mount2/$share" ] && break
    sleep 0.1
done
if ! [ -d "$mount1/$share" ] || ! [ -d "$mount2/$share" ]; then
    sed 's/^/   | /' "$work/smbd.log" "$work/smbd.out" 2>/dev/null | tail -n 20
    skip "the share could not be reached through smbnetfs (smbd's log above)"
fi
echo "samba: $served shared on 127.0.0.1:$port, mounted at $mount1 and $mount2"

tag=samba
first=$mount1/$share
second=$mount2/$share
# Not what this share cannot keep: links (none through smbnetfs), owners and modes (the
# server's), a folder made unwritable for a user (the share's guest is root).
run_mounted_cases 'SettingsLock*:Table/CheckedReplace*:Table/LockFile*:LockFileHold*:Table/SecondMount*' '' \
    'SharedFile*:SwappedPanel*'
exit "$status"
