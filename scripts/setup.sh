#!/usr/bin/env bash
# Installs the Debian 12 packages Vellora needs (when some are missing), then configures and
# builds it in build/. Run as root to install; otherwise it names the command to run with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake pkg-config make
  qt6-base-dev
  fonts-liberation2
  libgtest-dev libgmock-dev
  libbenchmark-dev
  libxml2-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "Vellora needs these Debian packages: ${missing[*]}"
    echo "Install them with:"
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
    echo "then run this command again."
    exit 1
  fi
  echo "Installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
