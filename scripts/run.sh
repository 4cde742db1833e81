#!/usr/bin/env bash
# Sets everything up and shows the bundled sample documents.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/tools/htmlinspect/htmlinspect tokens resources/samples/index.htm
