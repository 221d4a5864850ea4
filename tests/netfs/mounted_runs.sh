# shellcheck shell=bash disable=SC2154,SC2034
# What the network tests share, sourced by sshfs.sh and samba.sh: ending their mounts and
# server, and what they run once their two mounts are up, with tag (their lines' prefix),
# build (the build folder), first (a folder in the first mount) and second (the same folder
# through the second mount) set; the runs set status.

# leave_mounts SERVER-PID MOUNT...: unmounts the mounts and ends the server (no PID: none).
leave_mounts() {
    local server=$1 mount
    shift
    for mount in "$@"; do
        if mountpoint -q "$mount" 2>/dev/null; then
            fusermount -u "$mount" 2>/dev/null || umount -l "$mount" || true
        fi
    done
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
}

# run_in_mount PROGRAM FILTER [LABEL]: one test program of the build with its temporary
# folders in the first mount; its log in $logs.
run_in_mount() {
    local program=$1 filter=$2 name
    name=${3:-$(basename "$program")}
    [ -x "$build/$program" ] || {
        echo "$tag: $program was not built"
        status=1
        return
    }
    (cd "$build/$(dirname "$program")" &&
        TMPDIR=$first BRENNIK_PLATFORM_SECOND_MOUNT="$first=$second" "./$(basename "$program")" --gtest_filter="$filter" --gtest_color=no) \
        >"$logs/$name.log" 2>&1 || status=1
    grep -E '^\[  (PASSED|FAILED|SKIPPED) +\]|Failure$|^sharing: ' "$logs/$name.log" |
        sed "s|^|$tag: $name: |" || true
}

# run_mounted_cases PLATFORM-FILTER POSIX-FILTER STORE-FILTER: the platform's and the store's
# cases (the POSIX ones unless that filter is empty), the sharing tests in the first mount,
# then again with every second panel through the second mount, whose flock does not reach
# the first's, as on another computer; then BRENNIK_NETFS_RUN, a command run with TMPDIR in
# the first mount and BRENNIK_NETFS_SECOND the same folder through the second (a benchmark
# of bench/, say). Sets status.
run_mounted_cases() {
    logs=$build/$tag-logs
    rm -rf "$logs"
    mkdir -p "$logs"
    status=0
    run_in_mount tests/platform/brennik_platform_tests "$1"
    if [ -n "$2" ]; then
        run_in_mount tests/platform/linux/brennik_platform_posix_tests "$2"
    fi
    run_in_mount tests/store/brennik_store_tests "$3"
    run_in_mount tests/sharing/brennik_sharing_tests '*'
    # Across the two mounts, as two computers, only when asked (BRENNIK_NETFS_TWO_MOUNTS=1):
    # it doubles the time of a run (Samba: about 85 s more). Both passed their last ten runs
    # (docs/sharing.md).
    if [ -n "${BRENNIK_NETFS_TWO_MOUNTS:-}" ]; then
        BRENNIK_SHARING_SECOND_MOUNT="$first=$second" \
            run_in_mount tests/sharing/brennik_sharing_tests '*' two-mounts
    else
        echo "$tag: two-mounts: not run (BRENNIK_NETFS_TWO_MOUNTS=1 runs it)"
    fi
    if [ -n "${BRENNIK_NETFS_RUN:-}" ]; then
        (cd "$build" && TMPDIR=$first BRENNIK_NETFS_SECOND=$second bash -c "$BRENNIK_NETFS_RUN") ||
            status=1
    fi
}
