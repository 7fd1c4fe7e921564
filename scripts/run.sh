#!/usr/bin/env bash
# The main job: builds the suite in release form, installs it into a folder,
# says what was installed, and runs the demo on it (scripts/demo.sh): the
# sample test archive, its tests in an embedded test database, Sivantek's code
# database, the settings with which every program opens on them, and Quorlex
# opened on that database.
#
# The demo database's account is "demo"; its password is taken from
# YQ_DEMO_PASSWORD, asked for on a terminal, or else made at random, shown once
# on the terminal (never written to a log or a file) and kept nowhere.
set -euo pipefail
# The password leaves the environment before anything starts: no command below
# (the build among them) sees it; the demo gets it on a descriptor.
case ${BASH_SOURCE[0]} in */*) here=${BASH_SOURCE[0]%/*} ;; *) here=. ;; esac
source "$here/demo-password.sh"
cd "$here/.."
prefix=${YQ_PREFIX:-$PWD/install}

bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DYQ_BUILD_TESTS=OFF -DYQ_BUILD_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX="$prefix"
cmake --build build/release -j "$(nproc)"
cmake --install build/release > build/release/install.log
echo "Installed into $prefix:"
(cd "$prefix" && find . -type f | sort | sed 's|^\./|  |')

YQ_PREFIX=$prefix YQ_DEMO_PASSWORD_FD=3 exec bash scripts/demo.sh 3<<< "$password"
