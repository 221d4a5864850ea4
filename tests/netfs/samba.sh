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
first=$work/first
second=$work/second
mkdir -p "$served" "$first" "$second" "$work/home/.smb" "$work/samba"
chmod 755 "$work"
smbd_pid=
# Run by the EXIT trap.
# shellcheck disable=SC2317
cleanup() {
    for mount in "$first" "$second"; do
        if mountpoint -q "$mount" 2>/dev/null; then
            fusermount -u "$mount" 2>/dev/null || umount -l "$mount" || true
        fi
    done
    if [ -n "$smbd_pid" ]; then
        kill "$smbd_pid" 2>/dev/null || true
        wait "$smbd_pid" 2>/dev/null || true
    fi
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
/usr/sbin/smbd -F --no-process-group -s "$work/smb.conf" </dev/null >"$work/smbd.out" 2>&1 &
smbd_pid=$!
for _ in $(seq 50); do
    (echo >"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
done

# smbnetfs takes its configuration from ~/.smb, which must be the user's alone.
printf 'auth "guest" ""\nsmb_query_browsers "false"\n' >"$work/home/.smb/smbnetfs.conf"
chmod 700 "$work/home/.smb"
chmod 600 "$work/home/.smb/smbnetfs.conf"
for mount in "$first" "$second"; do
    HOME=$work/home smbnetfs "$mount" -o config="$work/home/.smb/smbnetfs.conf",local_charset=UTF-8 ||
        skip "smbnetfs could not mount the share"
done
share=127.0.0.1:$port/share
for _ in $(seq 50); do
    [ -d "$first/$share" ] && [ -d "$second/$share" ] && break
    sleep 0.1
done
if ! [ -d "$first/$share" ] || ! [ -d "$second/$share" ]; then
    sed 's/^/   | /' "$work/smbd.log" "$work/smbd.out" 2>/dev/null | tail -n 20
    skip "the share could not be reached through smbnetfs (smbd's log above)"
fi
echo "samba: $served shared on 127.0.0.1:$port, mounted at $first and $second"

logs=$build/samba-logs
rm -rf "$logs"
mkdir -p "$logs"
status=0
# run_in_mount PROGRAM FILTER [LABEL]: one test program of the build with its temporary
# folders in the first mount; its log in $logs.
run_in_mount() {
    local program=$1 filter=$2 name
    name=${3:-$(basename "$program")}
    [ -x "$build/$program" ] || {
        echo "samba: $program was not built"
        status=1
        return
    }
    (cd "$build/$(dirname "$program")" &&
        TMPDIR=$first/$share "./$(basename "$program")" --gtest_filter="$filter" --gtest_color=no) \
        >"$logs/$name.log" 2>&1 || status=1
    grep -E '^\[  (PASSED|FAILED|SKIPPED) +\]|Failure$|^sharing: ' "$logs/$name.log" |
        sed "s|^|samba: $name: |" || true
}
# Not what this share cannot keep: links (none through smbnetfs), owners and modes (the
# server's), a folder made unwritable for a user (the share's guest is root).
platform='SettingsLock*:Table/CheckedReplace*:Table/LockFile*:LockFileHold*'
run_in_mount tests/platform/brennik_platform_tests "$platform"
run_in_mount tests/store/brennik_store_tests 'SharedFile*:SwappedPanel*'
run_in_mount tests/sharing/brennik_sharing_tests '*'
# Panels on two computers: every second panel through the second mount, whose flock does not
# reach the first's.
BRENNIK_SHARING_SECOND_MOUNT="$first/$share=$second/$share" \
    run_in_mount tests/sharing/brennik_sharing_tests '*' two-mounts
# BRENNIK_NETFS_RUN: a command run last with TMPDIR in the mount, BRENNIK_NETFS_SECOND the
# same folder through the second mount (a benchmark of bench/, say).
if [ -n "${BRENNIK_NETFS_RUN:-}" ]; then
    (cd "$build" && TMPDIR=$first/$share BRENNIK_NETFS_SECOND=$second/$share \
        bash -c "$BRENNIK_NETFS_RUN") || status=1
fi
exit "$status"
