#!/usr/bin/env bash
# Sets everything up and runs every test; ctest's summary closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
