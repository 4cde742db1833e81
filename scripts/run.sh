#!/usr/bin/env bash
# Sets everything up and starts the browser on the bundled sample documents (or on FILE).
# Without a display there is no window to show: it says so, paints each sample as an
# 800-pixel-wide viewer shows it into build/samples/NAME.png instead, and exits with 1.
#   scripts/run.sh [FILE]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec build/app/vellora "${1:-resources/samples/index.htm}"
fi

echo "No display to show the browser on: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
echo "Run this from a desktop session, or under a virtual display: xvfb-run -a scripts/run.sh" >&2
echo "Painting the sample documents instead:" >&2
mkdir -p build/samples
for sample in resources/samples/*.htm; do
  picture="build/samples/$(basename "${sample%.htm}").png"
  # Qt's note about a missing XDG_RUNTIME_DIR is no error of ours.
  build/app/vellora --render "$picture" "$sample" 2> >(grep -v XDG_RUNTIME_DIR >&2)
  echo "$picture" >&2
done
echo "The sample documents are painted in $(pwd)/build/samples/" >&2
exit 1
