#!/usr/bin/env bash
# Installs what is needed, builds Brennik and starts the panel from the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
echo "built; the window does not exist yet, so nothing is started"
