#!/usr/bin/env bash
# Checks the source map of docs/development.md (the lines between its two marks) against the
# tree: every folder and file it names in backquotes exists, and every folder of src/,
# packaging/ and tests/ is named.
# A name ending in "/" is a folder from the repository's root and the folder of the names after
# it; a file name (one with a dot, "x.*" and "*_posix.cpp" included) is a pattern in that folder.
# Prints each name that is wrong; fails if there is any.
# Usage: tools/check-source-map.sh [SOURCE-DIR]
set -uo pipefail
cd "${1:-$(dirname "$0")/..}" || exit 2
doc=docs/development.md
broken=0

map=$(sed -n '/^<!-- source map/,/^<!-- end of source map -->/p' "$doc")
if [ -z "$map" ]; then
    echo "$doc: no source map between '<!-- source map' and '<!-- end of source map -->'"
    exit 1
fi

# The backquotes are the text searched for.
# shellcheck disable=SC2016
names=$(grep -o '`[^`]*`' <<<"$map" | tr -d '`')
folder=""
named_folders=" "
while IFS= read -r name; do
    if [[ $name == */ ]]; then
        folder=$name
        named_folders+="$name "
        [ -d "$name" ] || { echo "$doc names folder $name, which is not there"; broken=1; }
    elif [[ $name =~ ^[A-Za-z0-9_*/-]+\.[A-Za-z0-9_.*]+$ && -n $folder ]]; then
        # The pattern is meant to expand here: it is checked for at least one match.
        # shellcheck disable=SC2206
        matches=($folder$name)
        [ -e "${matches[0]}" ] || { echo "$doc names $folder$name, which is not there"; broken=1; }
    fi
done <<<"$names"

while IFS= read -r dir; do
    [[ $named_folders == *" $dir/ "* ]] || { echo "$doc does not name folder $dir/"; broken=1; }
done < <(find src/ packaging/ tests/ -mindepth 1 -type d -not -path '*/__pycache__*' | sort)

exit "$broken"
