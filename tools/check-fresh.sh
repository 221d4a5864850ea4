#!/usr/bin/env bash
# Tries README's two commands as a new user would on a new Debian 12: makes a minbase root
# with mmdebstrap (the base system only: no locale set, none of the build's packages),
# clones the checkout's committed state (HEAD) into /root/brennik there, and runs in it, each
# with an empty environment (env -i),
#     tools/start.sh    (the panel on a virtual display, its screenshot)
#     tools/check.sh    (every test)
# in a chroot of a mount and process namespace of its own: /proc, /dev (with a /dev/shm of
# its own) and /sys as a machine has them, /etc/hosts as an installed system has it. The
# root shares this machine's network (the commands install their packages from the mirror)
# and its FUSE device. Prints each command's status and time, the disk the root took (the
# base system, the packages the commands installed, apt's cache, the build folders) and, as
# its last line, check.sh's "N passed, N failed".
# Usage: tools/check-fresh.sh [FOLDER]
#   FOLDER  where the root and the logs go (default build-fresh/, emptied first); the root is
#           kept for a look at what failed: its logs are in FOLDER/root/root/brennik/out.
# BRENNIK_JOBS: how many processors the commands run on (default: all of this one's); inside
# the root nproc says that many, so their builds and tests take that many jobs.
# BRENNIK_MIRROR: the Debian mirror (default http://deb.debian.org).
# Needs root and the mirror, so it is not part of .ci/run.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/environment.sh
source tools/environment.sh test

# run_commands ROOT LOGS CPUS: inside the new namespaces (tools/check-fresh.sh --inside).
run_commands() {
    local root=$1 logs=$2 cpus=$3 command status start
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
    mount --rbind /sys "$root/sys"
    mount -o remount,bind,ro "$root/sys"
    for command in start check; do
        start=$SECONDS
        status=0
        taskset -c "$cpus" chroot "$root" /usr/bin/env -i "/root/brennik/tools/$command.sh" \
            >"$logs/$command.log" 2>&1 </dev/null || status=$?
        echo "$command $status $((SECONDS - start))" >>"$logs/results"
    done
}
if [ "${1:-}" = --inside ]; then
    run_commands "$2" "$3" "$4"
    exit 0
fi

[ "$(id -u)" -eq 0 ] || {
    echo "fresh: needs root (mmdebstrap, chroot and mounts)" >&2
    exit 1
}
checkout=$PWD
folder=${1:-$checkout/build-fresh}
mirror=${BRENNIK_MIRROR:-http://deb.debian.org}
jobs=${BRENNIK_JOBS:-$(nproc)}
tools/install-deps.sh fresh
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
    echo "fresh: the checkout has uncommitted changes; the root gets HEAD without them"

# The first BRENNIK_JOBS processors this process may run on.
mapfile -t allowed < <(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' |
    awk -F- '{ for (i = $1; i <= ($2 == "" ? $1 : $2); i++) print i }')
if [ "$jobs" -lt 1 ] || [ "$jobs" -gt "${#allowed[@]}" ]; then
    jobs=${#allowed[@]}
fi
cpus=$(IFS=,; echo "${allowed[*]:0:jobs}")

megabytes() {  # megabytes PATH...: their size on disk together
    du -scm "$@" 2>/dev/null | awk 'END { print $1 }'
}

mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
root=$folder/root
if findmnt -rn -o TARGET | grep -q "^$root\(/\|$\)"; then
    echo "fresh: something is mounted under $root; unmount it first" >&2
    exit 1
fi
rm -rf "$root" "$folder"/*.log "$folder/results"

start=$SECONDS
echo "fresh: making a minbase Debian 12 root in $root"
# "$1" is the root: mmdebstrap hands it to the hook.
# shellcheck disable=SC2016
mmdebstrap --variant=minbase --customize-hook='printf "%s\n" \
    "127.0.0.1 localhost" "::1 localhost ip6-localhost ip6-loopback" >"$1/etc/hosts"' \
    bookworm "$root" "deb $mirror/debian bookworm main" \
    "deb $mirror/debian bookworm-updates main" \
    "deb $mirror/debian-security bookworm-security main" >"$folder/mmdebstrap.log" 2>&1 || {
    tail -n 20 "$folder/mmdebstrap.log"
    echo "0 passed, 1 failed"
    exit 1
}
base=$(megabytes "$root")
echo "fresh: root made in $((SECONDS - start)) s, $base MB"

git clone -q --no-checkout "$checkout" "$root/root/brennik"
git -C "$root/root/brennik" checkout -q --detach "$(git rev-parse HEAD)"
echo "fresh: $(git log -1 --format='%h %s' | cut -c1-72) cloned to /root/brennik"

echo "fresh: running tools/start.sh, then tools/check.sh, with env -i on $jobs processors" \
    "(logs: $folder/start.log, $folder/check.log)"
unshare --mount --pid --fork --propagation private "$checkout/tools/check-fresh.sh" --inside \
    "$root" "$folder" "$cpus" || true
[ -s "$folder/results" ] || {
    echo "fresh: the commands did not run in the root (its mounts?)"
    echo "0 passed, 1 failed"
    exit 1
}

clone=$root/root/brennik
builds=$(megabytes "$clone"/build*)
cache=$(megabytes "$root/var/cache/apt/archives")
packages=$(($(megabytes "$root") - base - builds - cache - $(megabytes "$clone/out")))
final=""
start_failed=0
while read -r command status seconds; do
    last=$(tr -d '\r' <"$folder/$command.log" | awk 'NF { line = $0 } END { print line }')
    echo "fresh: tools/$command.sh: status $status after $((seconds / 60)) min" \
        "$((seconds % 60)) s: $last"
    [ "$command" != check ] || final=$last
    if [ "$status" -ne 0 ]; then
        [ "$command" != start ] || start_failed=1
        tail -n 40 "$folder/$command.log" | sed 's/^/   | /'
    fi
done <"$folder/results"
cp "$clone/build/brennik-screenshot.png" "$folder/" 2>/dev/null || true
echo "fresh: disk: base system $base MB; installed packages $packages MB;" \
    "apt's cache of them $cache MB; build folders $builds MB" \
    "($(cd "$clone" && du -sm build* | awk '{ printf "%s%s %s MB", sep, $2, $1; sep = ", " }'))"
echo "fresh: done after $((SECONDS - start)) s"
# check.sh's count, with start.sh as one more test; a check.sh that ended without its
# count is one failed test.
passed=0 failed=1
if [[ $final =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
    passed=${BASH_REMATCH[1]} failed=${BASH_REMATCH[2]}
fi
if [ "$start_failed" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
