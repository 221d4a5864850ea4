# shellcheck shell=bash
# Sourced by tools/check-windows.sh: what one GoogleTest program's run came to, from its log
# (LF line ends) and its exit status. awk reads each log whole, so no reader that stops
# early can break a pipe under pipefail and end the caller.

# gtest_counts LOG STATUS: sets gtest_passed, gtest_failed and gtest_skipped, and gtest_note
# to a sentence when the status tells more than the log. A program that ended without its
# summary (crashed, hung, stopped) counts every case it did not finish as failed, at least
# one.
# shellcheck disable=SC2034  # the variables are the answer, read by the caller
gtest_counts() {
    local log=$1 status=$2 total summary unfinished
    read -r gtest_passed gtest_failed gtest_skipped total summary < <(awk '
        /^\[==========\] Running [0-9]+ tests? from / && total == "" { total = $3 }
        /^\[==========\] [0-9]+ tests? from .* ran\./ { summary = 1 }
        /^\[       OK \] / { ran_ok++ }
        /^\[  FAILED  \] [^0-9]/ && !summary { ran_failed++ }
        /^\[  SKIPPED \] [^0-9]/ && !summary { ran_skipped++ }
        /^\[  PASSED  \] [0-9]+ tests?\.$/ { passed = $4 }
        /^\[  FAILED  \] [0-9]+ tests?, listed below:$/ { failed = $4 }
        /^\[  SKIPPED \] [0-9]+ tests?, listed below:$/ { skipped = $4 }
        END {
            if (!summary) { passed = ran_ok; failed = ran_failed; skipped = ran_skipped }
            print passed + 0, failed + 0, skipped + 0, total + 0, summary + 0
        }' "$log")
    gtest_note=""
    if [ "$status" -ne 0 ] && [ "$summary" -eq 0 ]; then
        unfinished=$((total - gtest_passed - gtest_failed - gtest_skipped))
        [ "$unfinished" -ge 1 ] || unfinished=1
        gtest_note="ended with status $status before its summary: $unfinished of its $total cases unfinished, counted as failed"
        gtest_failed=$((gtest_failed + unfinished))
    elif [ "$status" -ne 0 ] && [ "$gtest_failed" -eq 0 ]; then
        gtest_failed=1
        gtest_note="ended with status $status after a summary without failures"
    fi
}

# gtest_failures LOG: the first 40 lines of the log that name a failed case or a failure.
gtest_failures() {
    awk '/^\[  FAILED  \]|Failure$/ && shown++ < 40 { print }' "$1"
}
