#!/bin/sh
# Runs a window test from a copy in a fresh temporary folder: the program's settings file
# is looked for next to the program file, so each run gets its own "設定.txt" there.
# Usage: run_in_temp_folder.sh TEST-EXECUTABLE [ARGUMENTS...]
set -eu
executable=$1
shift
folder=$(mktemp -d "${TMPDIR:-/tmp}/brennik-window-test.XXXXXX")
trap 'rm -rf "$folder"' EXIT
cp "$executable" "$folder/"
BRENNIK_TEST_FOLDER=$folder "$folder/$(basename "$executable")" "$@"
