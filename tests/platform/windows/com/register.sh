#!/usr/bin/env bash
# Registers the COM stand-ins in a throwaway Wine prefix under the real identifiers of
# Excel, Word and Internet Explorer. Never run it against a prefix you keep.
# Usage: tests/platform/windows/com/register.sh PREFIX BUILD-DIR
set -euo pipefail
export WINEPREFIX=${1:?usage: register.sh PREFIX BUILD-DIR}
build=${2:?usage: register.sh PREFIX BUILD-DIR}
export WINEDEBUG=${WINEDEBUG:--all}
server=$(find "$build" -name brennik_standin_server.exe -not -path '*/CMakeFiles/*' | head -n 1)
[ -n "$server" ] || {
    echo "register.sh: brennik_standin_server.exe not built in $build" >&2
    exit 1
}
wine "$server" /RegServer
echo "register.sh: registered $server"
