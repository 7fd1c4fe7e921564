#!/usr/bin/env bash
# Installs every Debian package the build and the tests need; quick when they are already there.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  libboost-dev zlib1g-dev
  qt6-base-dev fonts-dejavu-core fonts-liberation2 libqcustomplot-dev
  mdbtools-dev
  libsqlite3-dev libpq-dev postgresql
  libcurl4-openssl-dev libcpp-httplib-dev libssl-dev openssl
  libsodium-dev
  poppler-utils
  xdg-utils strace
  xvfb xserver-xephyr openbox x11-utils x11-xserver-utils libx11-dev
  libxcb1-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || { echo "setup: these packages are missing and this is not root: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q "${missing[@]}"
