#!/usr/bin/env bash
# Lost updates of panels sharing one settings file: the sharing tests' cases (two and three
# panels, alone or with an in-place rewriter and a rename-over editor; three panels whose
# random edits overlap, answering the conflicts either way, alone or beside editors of each
# style: in place, rename over, appending, another encoding) run with ROUNDS rounds per panel
# instead of their few, and every process's count of changes found lost (and records found
# twice) is summed per case, with the rate per 1,000 rounds (the goal is 0). The overlap
# cases report their own line (with editors: their changes, and those lost). A BUILD-DIR
# made for Windows (mingw-w64) is run under Wine in a throwaway prefix. TMPDIR chooses the
# file system; FILTER, GoogleTest's, the cases. BRENNIK_SHARING_SECOND_MOUNT=FROM=TO puts
# every second panel through a second mount; in tests/netfs's runs:
#   BRENNIK_NETFS_RUN='BRENNIK_SHARING_SECOND_MOUNT=$TMPDIR=$BRENNIK_NETFS_SECOND \
#       /path/to/bench/sharing-rounds.sh . 1000 "*Random*"' tests/netfs/sshfs.sh BUILD-DIR
# Usage: bench/sharing-rounds.sh BUILD-DIR [ROUNDS [FILTER]]   (default: 1000 rounds, all)
set -euo pipefail
# BUILD-DIR as given from where the script was started (tests/netfs runs it from the build).
build=$(cd "${1:?usage: bench/sharing-rounds.sh BUILD-DIR [ROUNDS]}" && pwd)
cd "$(dirname "$0")/.."
rounds=${2:-1000}
filter=${3:-*}
log=$(mktemp "${TMPDIR:-/tmp}/brennik-sharing.XXXXXX")
prefix=
# Run by the EXIT trap.
# shellcheck disable=SC2317
cleanup() {
    if [ -n "$prefix" ]; then
        WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
        rm -rf "$prefix"
    fi
    rm -f "$log"
}
trap cleanup EXIT

program=$build/tests/sharing/brennik_sharing_tests
status=0
if [ -f "$program.exe" ]; then
    prefix=$(mktemp -d /tmp/brennik-wine-sharing.XXXXXX)
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX=$prefix
    tools/wine-prefix.sh "$prefix" null
    (cd "$(dirname "$program")" && BRENNIK_SHARING_ROUNDS=$rounds wine "$program.exe" \
        --gtest_color=no --gtest_filter="$filter" >"$log" 2>&1 </dev/null) || status=$?
else
    cmake --build "$build" -j 4 --target brennik_sharing_tests >/dev/null
    BRENNIK_SHARING_ROUNDS=$rounds "$program" --gtest_color=no --gtest_filter="$filter" \
        >"$log" 2>&1 || status=$?
fi

# Each case's processes report "sharing: NAME: made N lost N"; its end is GoogleTest's line.
tr -d '\r' <"$log" | awk -v rounds="$rounds" '
    /^sharing: panel[0-9]+: made/ { panels++; lost += $5; doubled += $7 }
    /^sharing: (in-place|rename-over|append|other-encoding): made/ { edits += $4; lost += $6 }
    /^sharing: overlap: / { print; overlap = 1 }
    /^\[       OK \]|^\[  FAILED  \]/ {
        name = $4; sub(/.*\//, "", name); sub(/,$/, "", name)
        verdict = ($2 == "OK") ? "passed" : "FAILED"
        if (overlap) {
            printf "sharing: %s: %s\n", name, verdict
        } else if (panels) {
            printf "sharing: %s: %d panels x %d rounds, %d edits, %d lost, %d doubled " \
                "(%.2f per 1,000 rounds), %s\n", name, panels, rounds, edits, lost, doubled,
                (lost + doubled) * 1000 / (panels * rounds), verdict
        }
        panels = 0; edits = 0; lost = 0; doubled = 0; overlap = 0
    }'
# A failed round's message is two lines: the file, then why.
[ "$status" -eq 0 ] || grep -E -A1 'Failure|^round ' "$log" | tr -d '\r' | head -n 30 | sed 's/^/   | /'
exit "$status"
