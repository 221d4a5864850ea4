#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: tools/fuzz.sh BUILD-DIR SECONDS
set -euo pipefail
echo "fuzz: not built yet"
