# shellcheck shell=bash
# wait_until SECONDS DESCRIPTION COMMAND...: polls COMMAND every 20 ms until it succeeds; after
# SECONDS, fails with DESCRIPTION through the sourcing script's fail. Sourced by the shell tests.
wait_until() {
    local limit=$1 what=$2
    shift 2
    local end=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || fail "timed out after ${limit}s waiting for: $what"
        sleep 0.02
    done
}
