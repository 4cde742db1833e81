#!/usr/bin/env bash
# Installs the Debian 12 packages Vellora needs (when some are missing), then configures and
# builds it in build/. Run as root to install; otherwise it names the command to run with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/packages.sh
install_missing Vellora \
  g++ cmake pkg-config make \
  qt6-base-dev libqt6svg6 zlib1g-dev \
  libfontconfig-dev \
  fonts-liberation2 fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji \
  libicu-dev \
  libgtest-dev libgmock-dev \
  libbenchmark-dev \
  libxml2-dev \
  libsqlite3-dev \
  libuchardet-dev desktop-file-utils \
  poppler-utils libpoppler-cpp-dev

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
