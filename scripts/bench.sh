#!/usr/bin/env bash
# Sets everything up, installs the real document the document benchmarks read (the shell's
# reference manual from Debian's bash-doc, one HTML file of about 850 KB), then runs the
# reader's benchmark and the document benchmarks, ours beside Qt's HTML engine. Arguments go
# to document_bench (for example --benchmark_filter=paint or --no-memory). Run as root to
# install; otherwise it names the command to run with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

document_package=bash-doc
if ! dpkg-query -W -f='${Status}' "$document_package" 2>/dev/null | grep -q 'install ok installed'; then
  if [[ $(id -u) -ne 0 ]]; then
    echo "The document benchmarks read a manual from the Debian package $document_package."
    echo "Install it with:"
    echo "  sudo apt-get update && sudo apt-get install -y $document_package"
    echo "then run this command again."
    exit 1
  fi
  echo "Installing $document_package"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "$document_package"
fi

# Qt's note about a missing XDG_RUNTIME_DIR is no finding of ours.
build/bench/tokenizer_bench
build/bench/document_bench "$@" 2> >(grep -v XDG_RUNTIME_DIR >&2)
