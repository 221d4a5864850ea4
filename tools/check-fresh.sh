#!/usr/bin/env bash
# Tries README's commands as a new user would on a new Debian 12. Makes a minbase root with
# mmdebstrap (the base system only: no locale set, none of the build's packages), clones the
# checkout's committed state (HEAD) into /root/brennik there, and runs in it:
#   start    tools/start.sh with an empty environment (env -i): the panel on a virtual
#            display, its screenshot;
#   package  the lines of README's block of the Debian package, but its apt install;
#   install  that apt install in a second new root, then the installed brennik --version
#            and the panel for 5 s on Qt's offscreen platform, which must make its settings
#            file in ~/.config/brennik;
#   check    tools/check.sh with an empty environment: every test.
# Each root is a chroot in a mount and process namespace of this script's: the root a mount
# point, /proc, /dev (with a /dev/shm of its own) and /sys as a machine has them, /etc/hosts
# as an installed system has it; the machine's network (the commands install their packages
# from the mirror) and its FUSE device.
# Prints each part's status and time, the disk the root took (the base system, the packages
# the commands installed, apt's cache of them, the build folders) and, as its last line,
# "N passed, N failed": check.sh's count, with start, package and install as one test each.
# Usage: tools/check-fresh.sh [FOLDER]
#   FOLDER  where the roots and the logs go (default build-fresh/, emptied first); the roots
#           stay for a look at what failed: check.sh's logs are in FOLDER/root/root/brennik/out.
# BRENNIK_JOBS: how many processors the commands run on (default: all of this one's); inside
# the root nproc says as many, so their builds and tests take that many jobs.
# BRENNIK_MIRROR: the Debian mirror (default http://deb.debian.org).
# Needs root and the mirror, so it is not part of .ci/run.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/environment.sh
source tools/environment.sh test

package_marker='<!-- tools/check-fresh.sh runs this block -->'
system_path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

mount_machine() {  # mount_machine ROOT
    # The root a mount of its own, as a machine's is: mount namespaces made inside (the
    # tests of an installed program make them) need one to change its propagation.
    mount --bind "$1" "$1"
    mount -t proc proc "$1/proc"
    mount --rbind /dev "$1/dev"
    mount -t tmpfs -o mode=1777,nosuid,nodev shm "$1/dev/shm"
    mount --rbind /sys "$1/sys"
    mount -o remount,bind,ro "$1/sys"
}

# part NAME ROOT COMMAND...: COMMAND in the chroot ROOT with an empty environment, on the
# chosen processors; its output in $logs/NAME.log, "NAME STATUS SECONDS MB" added to the
# results (MB: the root's size afterwards).
part() {
    local name=$1 root=$2 start=$SECONDS status=0
    shift 2
    taskset -c "$cpus" chroot "$root" /usr/bin/env -i "$@" >"$logs/$name.log" 2>&1 </dev/null ||
        status=$?
    echo "$name $status $((SECONDS - start)) $(megabytes "$root")" >>"$logs/results"
}

readme_block() {  # the lines of README's code block after the marker line
    awk -v marker="$package_marker" '$0 == marker { found = 1; next }
        found && /^```/ { if (inside) exit; inside = 1; next }
        inside' "$root/root/brennik/README.md"
}

# run_parts: inside the new namespaces (tools/check-fresh.sh --inside ROOT CLEAN LOGS CPUS).
run_parts() {
    local build_lines install_arguments deb
    mount_machine "$root"
    mount_machine "$clean"
    part start "$root" /root/brennik/tools/start.sh

    # The user's shell has a PATH and a HOME; nothing else.
    build_lines=$(readme_block | grep -v '^sudo apt install ')
    install_arguments=$(readme_block | sed -n 's/^sudo apt install //p')
    part package "$root" PATH="$system_path" HOME=/root \
        /bin/bash -euc "cd /root/brennik; $build_lines"
    deb=$(find "$root/root/brennik" -maxdepth 2 -name 'brennik_*.deb' -newer "$logs/start.log")
    if [ -n "$deb" ] && cp "$deb" "$clean/root/"; then
        part install "$clean" PATH="$system_path" HOME=/root /bin/bash -euc "
            apt-get update -q && cd /root && apt-get install -y -q $install_arguments
            brennik --version
            status=0
            QT_QPA_PLATFORM=offscreen timeout 5 brennik || status=\$?
            echo \"the panel ran until stopped: status \$status (124)\"
            [ \$status -eq 124 ] && ls ~/.config/brennik/設定.txt"
    else
        echo "README's package lines made no package" >"$logs/install.log"
        echo "install 1 0 0" >>"$logs/results"
    fi

    part check "$root" /root/brennik/tools/check.sh
}

megabytes() {  # megabytes PATH...: their size on disk together
    du -scm "$@" 2>/dev/null | awk 'END { print $1 }'
}

make_root() {  # make_root FOLDER
    # "$1" is the root: mmdebstrap hands it to the hook.
    # shellcheck disable=SC2016
    mmdebstrap --variant=minbase --customize-hook='printf "%s\n" \
        "127.0.0.1 localhost" "::1 localhost ip6-localhost ip6-loopback" >"$1/etc/hosts"' \
        bookworm "$1" "deb $mirror/debian bookworm main" \
        "deb $mirror/debian bookworm-updates main" \
        "deb $mirror/debian-security bookworm-security main" \
        >>"$folder/mmdebstrap.log" 2>&1
}

# The whole run is one function, read before it starts: the script may be edited meanwhile.
main() {
    if [ "${1:-}" = --inside ]; then
        root=$2 clean=$3 logs=$4 cpus=$5
        run_parts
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

    mkdir -p "$folder"
    folder=$(cd "$folder" && pwd)
    root=$folder/root
    clean=$folder/clean
    if findmnt -rn -o TARGET | grep -q "^$folder/"; then
        echo "fresh: something is mounted under $folder; unmount it first" >&2
        exit 1
    fi
    rm -rf "$root" "$clean" "$folder"/*.log "$folder/results"

    start=$SECONDS
    echo "fresh: making two minbase Debian 12 roots in $folder"
    if ! make_root "$root" || ! make_root "$clean"; then
        tail -n 20 "$folder/mmdebstrap.log"
        echo "0 passed, 1 failed"
        exit 1
    fi
    base=$(megabytes "$root")
    echo "fresh: roots made in $((SECONDS - start)) s, $base MB each"

    git clone -q --no-checkout "$checkout" "$root/root/brennik"
    git -C "$root/root/brennik" checkout -q --detach "$(git rev-parse HEAD)"
    echo "fresh: $(git log -1 --format='%h %s' | cut -c1-60) cloned to /root/brennik"

    echo "fresh: running start, package, install and check on $jobs processors" \
        "(logs: $folder/*.log)"
    unshare --mount --pid --fork --propagation private "$checkout/tools/check-fresh.sh" --inside \
        "$root" "$clean" "$folder" "$cpus" || true
    [ -s "$folder/results" ] || {
        echo "fresh: nothing ran in the roots (their mounts?)"
        echo "0 passed, 1 failed"
        exit 1
    }

    passed=0
    failed=0
    counted=0
    while read -r name status seconds size; do
        last=$(tr -d '\r' <"$folder/$name.log" | awk 'NF { line = $0 } END { print line }')
        echo "fresh: $name: status $status after $((seconds / 60)) min $((seconds % 60)) s," \
            "root then $size MB: $last"
        [ "$status" -eq 0 ] || tail -n 30 "$folder/$name.log" | sed 's/^/   | /'
        if [ "$name" = check ] && [[ $last =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
            passed=$((passed + BASH_REMATCH[1]))
            failed=$((failed + BASH_REMATCH[2]))
            counted=1
        elif [ "$name" != check ] && [ "$status" -eq 0 ]; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1))
        fi
    done <"$folder/results"
    [ "$counted" -eq 1 ] || echo "fresh: tools/check.sh ended without its count"

    clone=$root/root/brennik
    cp "$clone/build/brennik-screenshot.png" "$folder/" 2>/dev/null || true
    builds=$(megabytes "$clone"/build*)
    cache=$(megabytes "$root/var/cache/apt/archives")
    packages=$(($(megabytes "$root") - base - $(megabytes "$clone") - cache))
    echo "fresh: disk: base system $base MB; installed packages $packages MB;" \
        "apt's cache of them $cache MB; build folders $builds MB" \
        "($(cd "$clone" && du -sm build* | awk '{ printf "%s%s %s MB", sep, $2, $1; sep = ", " }'))"
    echo "fresh: done after $((SECONDS - start)) s"
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
main "$@"
exit
