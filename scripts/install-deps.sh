#!/usr/bin/env bash
# Installs the Debian packages the kernel builds and tests with.
# Does nothing (and downloads nothing) when every package is present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  libxerces-c-dev zlib1g-dev libboost-dev
  liblapack-dev libblas-dev
  libflatbuffers-dev flatbuffers-compiler
  libcgal-dev libxml2-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev libomp-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
