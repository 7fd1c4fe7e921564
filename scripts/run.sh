#!/usr/bin/env bash
# The main job: builds the suite in release form, installs it into a folder,
# writes the sample test archive and loads its tests into an embedded test
# database, writes Sivantek's code database from that database's code tables,
# and says what was installed and made.
#
# The demo database's account is "demo"; its password is taken from
# YQ_DEMO_PASSWORD, asked for on a terminal, or else made at random, shown once
# on the terminal (never written to a log or a file) and kept nowhere.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=${YQ_PREFIX:-$PWD/install}
demo=${YQ_DEMO_DIR:-$PWD/demo}

bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DYQ_BUILD_TESTS=OFF -DYQ_BUILD_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX="$prefix"
cmake --build build/release -j "$(nproc)"
cmake --install build/release > build/release/install.log
echo "Installed into $prefix:"
(cd "$prefix" && find . -type f | sort | sed 's|^\./|  |')

password=${YQ_DEMO_PASSWORD:-}
if [ -z "$password" ] && [ -t 0 ]; then
  read -r -s -p "Password for the demo database account \"demo\": " password
  echo
fi
if [ -z "$password" ]; then
  password=$(head -c 24 /dev/urandom | base64 | tr -d '/+=')
  if [ -t 1 ]; then
    echo "The demo account \"demo\" has the password $password (made at random, shown only now)."
  elif { : > /dev/tty; } 2> /dev/null; then
    echo "The demo account \"demo\" has the password $password (made at random, shown only now)." > /dev/tty
    echo "The demo account's password was made at random and shown on the terminal."
  else
    echo "The demo account's password was made at random and is not shown without a terminal;" \
      "set YQ_DEMO_PASSWORD to choose one."
  fi
fi

rm -rf "$demo"
mkdir -p "$demo"
printf '%s\n' "$password" | "$prefix/bin/MakeSampleDatabase" --folder "$demo/database" --user demo --archive "$demo/archive"
echo "Sample test archive in $demo/archive:"
(cd "$demo/archive" && find . -name '*.ev5' | sort | sed 's|^\./|  |')
echo "  $(find "$demo/archive" -iname '*.uds' | wc -l) UDS channel files"
echo "Embedded test database with those tests in $demo/database"
printf '%s\n' "$password" | "$prefix/bin/MakeCodeDatabase" --out "$demo/zcodes.mdb" --folder "$demo/database" --user demo
echo "Sivantek's code database from its code tables in $demo/zcodes.mdb (Sivantek looks for it in its working folder)"
