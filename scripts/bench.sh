#!/usr/bin/env bash
# Sets everything up, installs the real document the document benchmarks read (the shell's
# reference manual from Debian's bash-doc, one HTML file of about 850 KB), then runs the
# reader's benchmark, the document benchmarks and the image benchmark, ours beside Qt's HTML
# engine. Arguments go to document_bench (for example --benchmark_filter=paint or --no-memory).
# Run as root to install; otherwise it names the command to run with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

source scripts/packages.sh
install_missing "The document benchmarks (a manual to read)" bash-doc

# Qt's note about a missing XDG_RUNTIME_DIR is no finding of ours.
build/bench/tokenizer_bench
build/bench/document_bench "$@" 2> >(grep -v XDG_RUNTIME_DIR >&2)
build/bench/image_bench 2> >(grep -v XDG_RUNTIME_DIR >&2)
