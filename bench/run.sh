#!/usr/bin/env bash
# Builds and runs every benchmark of Brennik: the store's and the launcher's (Google
# Benchmark), then the real program on a private Xvfb display against its floors (a bare Qt
# window, a bare posix_spawn), with a private session bus and the accessibility bus running as
# on a desktop, first with accessibility off, then on.
# Usage: bench/run.sh [BUILD-DIR [ROUNDS]]   (default: build-bench, 15 rounds)
# BRENNIK_BENCH_PANEL names another program file to measure in place of the one built.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
rounds=${2:-15}

tools/install-deps.sh bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j 6 --target brennik brennik_store_bench brennik_notice_bench brennik_launcher_bench \
    brennik_bare_window brennik_bench_opener brennik_panel_bench >/dev/null

"$build/bench/brennik_store_bench" --benchmark_min_time=0.2
"$build/bench/brennik_notice_bench" --benchmark_min_time=0.2
"$build/bench/brennik_launcher_bench" --benchmark_min_time=0.2

tmp=$(mktemp -d "${TMPDIR:-/tmp}/brennik-bench.XXXXXX")
xvfb=""
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
    rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$tmp/home" "$tmp/runtime"
chmod 700 "$tmp/runtime"
Xvfb -displayfd 9 -noreset -nolisten tcp -screen 0 1024x768x24 9>"$tmp/display" \
    >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do grep -q '^[0-9][0-9]*$' "$tmp/display" && break; sleep 0.05; done

# A user of its own (settings the accessibility bus writes stay in the temporary folder).
DISPLAY=":$(cat "$tmp/display")"
export DISPLAY HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/runtime"
export XDG_CONFIG_HOME="$tmp/home/.config" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
unset QT_ACCESSIBILITY NO_AT_BRIDGE WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
panel=("$build/bench/brennik_panel_bench" "${BRENNIK_BENCH_PANEL:-$build/src/window/brennik}" \
       "$build/bench/brennik_bare_window" "$build/bench/brennik_bench_opener" "$rounds")
# The script's own variables, expanded by the inner shell.
# shellcheck disable=SC2016
dbus-run-session -- bash -c '
    set -e
    /usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
    launcher=$!
    trap "kill $launcher 2>/dev/null || true; wait $launcher 2>/dev/null || true" EXIT
    accessibility() {
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
            "variant:boolean:$1" >/dev/null
    }
    for _ in $(seq 100); do accessibility false 2>/dev/null && break; sleep 0.05; done
    echo "== the program on a display, accessibility bus present, accessibility off"
    "$@"
    accessibility true
    echo "== the same with accessibility on"
    "$@"
' bash "${panel[@]}" 2> >(grep -v -e 'fd limit' -e 'SpiRegistry' -e 'dconf' >&2)
