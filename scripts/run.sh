#!/usr/bin/env bash
# Sets everything up and shows the bundled sample documents. Until the browser window exists,
# each sample is painted as an 800-pixel-wide viewer shows it, into build/samples/NAME.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
mkdir -p build/samples
for sample in resources/samples/*.htm; do
  picture="build/samples/$(basename "${sample%.htm}").png"
  # Qt's note about a missing XDG_RUNTIME_DIR is no error of ours.
  build/tools/htmlinspect/htmlinspect render --out "$picture" "$sample" \
    2> >(grep -v XDG_RUNTIME_DIR >&2)
  echo "$picture"
done
echo "The sample documents are painted in $(pwd)/build/samples/"
