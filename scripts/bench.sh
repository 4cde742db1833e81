#!/usr/bin/env bash
# Sets everything up, installs the real documents the document benchmarks read (the shell's
# reference manual from Debian's bash-doc, one HTML file of about 850 KB, and python3-doc's
# general index, a page of tables of about 1.7 MB), then runs the reader's benchmark, the
# document benchmarks and the image benchmark, ours beside Qt's HTML engine. Arguments go to
# document_bench (for example --benchmark_filter=paint or --no-memory).
# Run as root to install; otherwise it names the command to run with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

source scripts/packages.sh
install_missing "The document benchmarks (a manual and a page of tables to read)" bash-doc \
  python3-doc

# Qt's note about a missing XDG_RUNTIME_DIR is no finding of ours.
build/bench/tokenizer_bench
build/bench/document_bench "$@" 2> >(grep -v XDG_RUNTIME_DIR >&2)
build/bench/image_bench 2> >(grep -v XDG_RUNTIME_DIR >&2)
