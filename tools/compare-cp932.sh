#!/usr/bin/env bash
# Compares the two code page 932 backends character by character: the Win32 one (the
# cross-built brennik_cp932_dump.exe, run under Wine) and the iconv one (the same dump
# program built here, with the table generated from iconv). Run by tools/check-windows.sh
# inside its Wine prefix.
# Usage: tools/compare-cp932.sh BUILD-DIR OUT-DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
out=$2
mkdir -p "$out"
# The Linux backend reads the table that its generator makes from iconv while building.
g++ -std=c++20 -O2 -o "$out/cp932_table_gen" src/platform/linux/cp932_table_gen.cpp
"$out/cp932_table_gen" "$out/cp932_table.inc"
g++ -std=c++20 -O2 -Isrc/platform -I"$out" -o "$out/cp932_dump_iconv" tests/windows/cp932_dump.cpp \
    src/platform/linux/codepage_iconv.cpp
"$out/cp932_dump_iconv" "$out/cp932-iconv.txt"
wine "$build/tests/windows/brennik_cp932_dump.exe" "$(winepath -w "$out/cp932-win32.txt")" \
    >"$out/cp932-dump-wine.log" 2>&1 </dev/null
if diff "$out/cp932-iconv.txt" "$out/cp932-win32.txt" >"$out/cp932.diff"; then
    echo "code page 932: the Win32 and iconv backends agree on all $(wc -l <"$out/cp932-iconv.txt") sequences and characters"
else
    echo "code page 932: $(grep -c '^<' "$out/cp932.diff") lines differ (iconv <, Win32 >), see $out/cp932.diff"
    head -n 40 "$out/cp932.diff"
    exit 1
fi
