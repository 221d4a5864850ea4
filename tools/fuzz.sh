#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: tools/fuzz.sh BUILD-DIR SECONDS
# The seconds are split between the targets. Fails on any crash, sanitizer report or
# broken property; the input that found it is left in BUILD-DIR/fuzz-findings.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:?usage: tools/fuzz.sh BUILD-DIR SECONDS}
seconds=${2:?usage: tools/fuzz.sh BUILD-DIR SECONDS}
targets=(reader load)

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBRENNIK_FUZZ=ON -DBRENNIK_SANITIZE=ON -DBRENNIK_WINDOW=OFF -DBRENNIK_BENCH=OFF >/dev/null
cmake --build "$build" -j "${BRENNIK_JOBS:-$(nproc)}" --target "${targets[@]/#/brennik_fuzz_}"

# Seeds: a file as the panel writes it (with code page 932 texts), a short one, one
# with unquoted fields, lone line ends and bytes that are not code page 932, and the
# first in UTF-8 and UTF-16.
seeds=$build/fuzz-seeds
rm -rf "$seeds"
mkdir -p "$seeds"
for i in $(seq 0 39); do
    printf '"%d","\x95\xf1\x8d\x90\x87\x40","C:\\\x8f\x91\x97\xde\\\xfb\xfc%d.xls"\r\n' "$i" "$i"
done >"$seeds/written"
printf '"0","a","b"\r\n"1","c"' >"$seeds/short"
printf ' 7 ,caption,path\n"2.5","a,b"\r"x"\r\n"\x81\x20\xff","\x80"junk,\r\n\r\n' >"$seeds/odd"
# The same records as an editor on Windows saves them: UTF-8 and UTF-16 with their marks.
{ printf '\xef\xbb\xbf'; iconv -f CP932 -t UTF-8 "$seeds/written"; } >"$seeds/utf8"
{ printf '\xff\xfe'; iconv -f CP932 -t UTF-16LE "$seeds/written"; } >"$seeds/utf16le"

# The load target writes its settings file at every run: a folder of its own, in memory
# where the system has such a place, removed at the end.
base=/tmp
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    base=/dev/shm
fi
TMPDIR=$(mktemp -d "$base/brennik-fuzz.XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
findings=$build/fuzz-findings
mkdir -p "$findings"
each=$((seconds / ${#targets[@]}))
[ "$each" -ge 1 ] || each=1
# run_target TARGET: one target for its share of the time; its output in BUILD-DIR/fuzz-TARGET.log.
run_target() {
    local corpus=$build/fuzz-corpus/$1
    mkdir -p "$corpus"
    "$build/tests/fuzz/brennik_fuzz_$1" -max_total_time="$each" -max_len=8192 \
        -print_final_stats=1 -artifact_prefix="$findings/$1-" "$corpus" "$seeds" \
        >"$build/fuzz-$1.log" 2>&1
}
# Side by side where there is a processor for each (each one single-threaded, with the same
# share of the time either way), else one after the other.
status=0
pids=()
for target in "${targets[@]}"; do
    echo "fuzz: $target for $each s"
    if [ "${BRENNIK_JOBS:-$(nproc)}" -ge "${#targets[@]}" ]; then
        run_target "$target" &
        pids+=($!)
    else
        run_target "$target" || status=1
    fi
done
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
for target in "${targets[@]}"; do
    echo "fuzz: $target:"
    tail -n 12 "$build/fuzz-$target.log"
done
[ "$status" -eq 0 ] || exit 1
echo "fuzz: no crash, no sanitizer report"
