#!/usr/bin/env bash
# tools/environment.sh from the environments callers give it: each row the caller's
# variables (env -i, then these), the mode, and what the scripts must then see.
# Usage: tests/tools/environment_test.sh SOURCE-DIR
set -euo pipefail
source_dir=$(cd "${1:?usage: environment_test.sh SOURCE-DIR}" && pwd)
home=$(getent passwd "$(id -u)" | cut -d: -f6)
system=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

# seen MODE VARIABLE=VALUE...: the variables as a script sees them after sourcing the file.
seen() {
    local mode=$1
    shift
    # The probe's variables are the inner shell's.
    # shellcheck disable=SC2016
    env -i "$@" /bin/bash -c 'source "$0" "$1"
        printf "LC_ALL=%s LANG=%s DISPLAY=%s HOME=%s USER=%s TMPDIR=%s PATH=%s\n" \
            "${LC_ALL-unset}" "${LANG-unset}" "${DISPLAY-unset}" "$HOME" "$USER" \
            "${TMPDIR-unset}" "$PATH"' "$source_dir/tools/environment.sh" "$mode"
}

# name | mode | caller's variables | what must be seen (words of the probe's line)
rows=(
    "nothing at all|test||LC_ALL=C.UTF-8 DISPLAY=unset HOME=$home USER=$(id -un) TMPDIR=unset"
    "no locale, for the user|user||LC_ALL=C.UTF-8 LANG=C.UTF-8"
    "a UTF-8 locale kept for the user|user|LANG=C.UTF-8|LC_ALL=unset LANG=C.UTF-8"
    "a locale that is not UTF-8|user|LANG=POSIX|LC_ALL=C.UTF-8"
    "the tests' locale whatever the caller's|test|LANG=POSIX LC_ALL=POSIX|LC_ALL=C.UTF-8"
    "no display of the caller's in the tests|test|DISPLAY=:99|DISPLAY=unset"
    "the display kept for the user|user|DISPLAY=:99|DISPLAY=:99"
    "a home that is not there|test|HOME=/nonexistent|HOME=$home"
    "a temporary folder that is not there|test|TMPDIR=/nonexistent|TMPDIR=unset"
    "a temporary folder kept|test|TMPDIR=/tmp|TMPDIR=/tmp"
    "no current folder from the caller's path|test|PATH=.:/opt/x::|PATH=$system:/opt/x"
)
bad=0
for row in "${rows[@]}"; do
    IFS='|' read -r name mode variables expected <<<"$row"
    # The caller's variables are words by design.
    # shellcheck disable=SC2086
    line=$(seen "$mode" $variables)
    for word in $expected; do
        [[ " $line " == *" $word "* ]] || {
            echo "FAIL $name: $word not in: $line"
            bad=1
        }
    done
    path=${line##*PATH=}
    if [[ $path != "$system"* ]] || [[ :$path: == *::* ]] || [[ :$path: == *:.:* ]]; then
        echo "FAIL $name: not the system's folders first, or an empty or current folder: $path"
        bad=1
    fi
done
[ "$bad" -eq 0 ] && echo "all ${#rows[@]} environments as they should be"
