#!/usr/bin/env bash
# The main job: builds the suite in release form, installs it into a folder
# and says what was installed.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=${YQ_PREFIX:-$PWD/install}

bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DYQ_BUILD_TESTS=OFF -DYQ_BUILD_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX="$prefix"
cmake --build build/release -j "$(nproc)"
cmake --install build/release > build/release/install.log
echo "Installed into $prefix:"
(cd "$prefix" && find . -type f | sort | sed 's|^\./|  |')
