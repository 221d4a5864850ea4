#!/usr/bin/env bash
# The moment between a panel's last check of the settings file and its replacement, in which
# an editor's save would be lost: the sharing tests' cases of two panels with an in-place
# rewriter and with a rename-over editor, run with the editor editing LATE microseconds after
# each panel's read (BRENNIK_SHARING_EDITOR_LATE_US), for each LATE of a sweep; prints the
# editor's edits and how many of them it found lost. TMPDIR chooses the file system (an
# sshfs or Samba mount of tests/netfs, say).
# Usage: bench/editor-window.sh BUILD-DIR [ROUNDS] [LATE...]   (default: 50 rounds,
#        0 500 1000 2000 3000 4000 6000 8000 12000 us)
set -euo pipefail
build=$(cd "${1:?usage: bench/editor-window.sh BUILD-DIR [ROUNDS] [LATE...]}" && pwd)
rounds=${2:-50}
shift $(($# >= 2 ? 2 : $#))
lates=("$@")
[ ${#lates[@]} -gt 0 ] || lates=(0 500 1000 2000 3000 4000 6000 8000 12000)
program=$build/tests/sharing/brennik_sharing_tests
log=$(mktemp "${TMPDIR:-/tmp}/brennik-window.XXXXXX")
trap 'rm -f "$log"' EXIT
for late in "${lates[@]}"; do
    for case in two_panels_and_an_in_place_rewriter two_panels_and_a_rename_over_editor; do
        (cd "$(dirname "$program")" && BRENNIK_SHARING_ROUNDS=$rounds \
            BRENNIK_SHARING_EDITOR_LATE_US=$late "$program" --gtest_color=no \
            --gtest_filter="*/$case" >"$log" 2>&1) || true
        awk -v late="$late" -v name="$case" '
            /^sharing: panel[0-9]+: made/ { panelLost += $5 }
            /^sharing: (in-place|rename-over): made/ { edits += $4; lost += $6 }
            END { printf "window: %s: late %d us: %d edits, %d lost by the editor, %d by the panels\n",
                  name, late, edits, lost, panelLost }' "$log"
    done
done
