#!/usr/bin/env bash
# Installs what building, running and testing Lumora needs on Debian 12.
set -euo pipefail
pkgs=(cmake ninja-build g++ clang libclang-rt-14-dev qt6-base-dev libgl-dev libgtest-dev
      libgmock-dev libbenchmark-dev libpng-dev fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35
      desktop-file-utils clang-tidy clang-format)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
