#!/usr/bin/env bash
# Cross-builds store, launcher, platform and their tests with mingw-w64 and runs them under Wine.
# Usage: tools/check-windows.sh BUILD-DIR
set -euo pipefail
echo "windows: not built yet"
