#!/usr/bin/env bash
# tools/gtest-counts.sh against GoogleTest logs as Wine leaves them: each row a log, the
# program's exit status and the counts it must come to. Run under pipefail as
# tools/check-windows.sh runs it: a count that ends the caller fails the row.
# Usage: tests/tools/gtest_counts_test.sh SOURCE-DIR
set -euo pipefail
# shellcheck source=tools/gtest-counts.sh
source "${1:?usage: gtest_counts_test.sh SOURCE-DIR}/tools/gtest-counts.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_line() { printf '[==========] Running %s tests from 1 test suite.\n' "$1"; }
passed_case() { printf '[ RUN      ] S.p%s\n[       OK ] S.p%s (0 ms)\n' "$1" "$1"; }
failed_case() { printf '[ RUN      ] S.f%s\nx.cpp:1: Failure\n[  FAILED  ] S.f%s (0 ms)\n' "$1" "$1"; }
skipped_case() { printf '[ RUN      ] S.s%s\n[  SKIPPED ] S.s%s (0 ms)\n' "$1" "$1"; }
summary() {  # summary TOTAL PASSED FAILED SKIPPED
    printf '[==========] %s tests from 1 test suite ran. (1 ms total)\n' "$1"
    printf '[  PASSED  ] %s tests.\n' "$2"
    [ "$4" -eq 0 ] || printf '[  SKIPPED ] %s tests, listed below:\n' "$4"
    [ "$3" -eq 0 ] || printf '[  FAILED  ] %s tests, listed below:\n' "$3"
}
repeat() {  # repeat N FUNCTION
    local i
    for ((i = 1; i <= $1; i++)); do "$2" "$i"; done
}

all_passed() { run_line 3; repeat 3 passed_case; summary 3 3 0 0; }
# More failure lines than the report shows: the case that once ended the caller by SIGPIPE.
many_failed() { run_line 60; repeat 10 passed_case; repeat 50 failed_case; summary 60 10 50 0; }
with_skips() { run_line 4; repeat 2 passed_case; repeat 2 skipped_case; summary 4 2 0 2; }
crashed_midway() { run_line 10; repeat 2 passed_case; failed_case 1; echo '[ RUN      ] S.c'; }
never_started() { :; }
failed_after_clean_summary() { all_passed; }

# log status passed failed skipped
rows=(
    "all_passed 0 3 0 0"
    "many_failed 1 10 50 0"
    "with_skips 0 2 0 2"
    "crashed_midway 3 2 8 0"
    "never_started 1 0 1 0"
    "failed_after_clean_summary 1 3 1 0"
)
bad=0
for row in "${rows[@]}"; do
    read -r name status want_passed want_failed want_skipped <<<"$row"
    "$name" >"$work/$name.log"
    gtest_counts "$work/$name.log" "$status"
    got="$gtest_passed $gtest_failed $gtest_skipped"
    if [ "$got" != "$want_passed $want_failed $want_skipped" ]; then
        echo "FAIL $name: passed, failed, skipped $got, not $want_passed $want_failed $want_skipped"
        bad=1
    fi
    shown=$(gtest_failures "$work/$name.log" | wc -l)
    if [ "$shown" -gt 40 ]; then
        echo "FAIL $name: $shown failure lines shown, more than 40"
        bad=1
    fi
done
[ "$bad" -eq 0 ] && echo "all ${#rows[@]} logs counted as they should be"
