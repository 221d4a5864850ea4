#!/usr/bin/env bash
# Compares the two code page 932 backends character by character: the Win32 one (the
# cross-built brennik_cp932_dump.exe, run under Wine) and the iconv one (the same dump
# program, built here by CMake in OUT-DIR/host with the project's own flags). Run by
# tools/check-windows.sh inside its Wine prefix.
# Usage: tools/compare-cp932.sh BUILD-DIR OUT-DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
out=$2
mkdir -p "$out"
host=$out/host
cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=Release -DBRENNIK_WERROR=ON -DBRENNIK_WINDOW=OFF \
    -DBRENNIK_BENCH=OFF >"$out/cp932-host-configure.log"
cmake --build "$host" --target brennik_cp932_dump -j "$(nproc)" >"$out/cp932-host-build.log"
"$host/tests/platform/brennik_cp932_dump" "$out/cp932-iconv.txt"
wine "$build/tests/platform/brennik_cp932_dump.exe" "$(winepath -w "$out/cp932-win32.txt")" \
    >"$out/cp932-dump-wine.log" 2>&1 </dev/null
if diff "$out/cp932-iconv.txt" "$out/cp932-win32.txt" >"$out/cp932.diff"; then
    echo "code page 932: the Win32 and iconv backends agree on all $(wc -l <"$out/cp932-iconv.txt") sequences and characters"
else
    echo "code page 932: $(grep -c '^<' "$out/cp932.diff") lines differ (iconv <, Win32 >), see $out/cp932.diff"
    head -n 40 "$out/cp932.diff"
    exit 1
fi
