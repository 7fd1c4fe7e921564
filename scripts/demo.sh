#!/usr/bin/env bash
# The demo of the main job, on the suite installed in YQ_PREFIX (by default
# install/): writes the sample test archive and loads its tests into an
# embedded test database, writes Sivantek's code database from that database's
# code tables, and the settings with which every program of the suite opens on
# them (README, "Opening a program on the demo data"), all in YQ_DEMO_DIR (by
# default demo/). Then it opens Quorlex on that database: with a display in its
# window, where the user logs on as demo; without one offscreen, logged on by a
# script that opens test 101, checks two of its channels and saves a picture of
# the main window in the demo folder.
#
# The demo database's account is "demo"; its password is taken from
# YQ_DEMO_PASSWORD (or from descriptor YQ_DEMO_PASSWORD_FD, as scripts/run.sh
# hands it on), asked for on a terminal, or else made at random, shown once on
# the terminal and kept nowhere. No program started here gets it in its
# environment: the tools and the offscreen Quorlex read it from their standard
# input, and it is never written to a log or a file.
set -euo pipefail
case ${BASH_SOURCE[0]} in */*) here=${BASH_SOURCE[0]%/*} ;; *) here=. ;; esac
source "$here/demo-password.sh"
cd "$here/.."
# Whole paths: the settings, the services file and the programs' PATH name them from other folders.
prefix=$(realpath -m -- "${YQ_PREFIX:-install}")
demo=$(realpath -m -- "${YQ_DEMO_DIR:-demo}")

# The demo goes into a folder that is new or empty, or that an earlier demo
# made: its mark lists what that demo made, and of it only that is removed
# (what else is there now stays, and the folders that hold it). Any other
# folder is refused before anything changes.
mark="$demo/.yq-demo"
if [ -e "$demo" ] && [ ! -d "$demo" ]; then
  echo "demo.sh: Nothing was changed: $demo is no folder; choose another YQ_DEMO_DIR." >&2
  exit 1
fi
if [ -d "$demo" ] && [ ! -f "$mark" ] && [ -n "$(ls -A -- "$demo")" ]; then
  echo "demo.sh: Nothing was changed: $demo holds files and no demo that this script made (no $mark);" \
    "choose a new or empty folder as YQ_DEMO_DIR, or remove this one if all it holds is a demo that an older" \
    "revision made." >&2
  exit 1
fi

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

# Everything below the folder but the mark, links not followed, one a line.
listing() { (cd "$demo" && find -P . -mindepth 1 ! -path './.yq-demo*' | sort); }
if [ -f "$mark" ]; then
  declare -A made=()
  while IFS= read -r entry; do made["./$entry"]=1; done < <(grep -v '^#' "$mark")
  (
    cd "$demo"
    while IFS= read -r -d '' path; do
      [ -n "${made["$path"]:-}" ] || continue
      if [ -d "$path" ] && [ ! -L "$path" ]; then
        rmdir -- "$path" 2> /dev/null || true
      else
        rm -f -- "$path"
      fi
    done < <(find -P . -mindepth 1 -depth ! -path './.yq-demo*' -print0)
  )
  echo "Removed the earlier demo in $demo"
fi
mkdir -p "$demo"
before=$(listing)
# The mark, with what this demo has made so far: written now and after each step, and at the end however it ends.
record() {
  { echo "# What scripts/demo.sh made in this folder, which the next demo removes; nothing else is removed."
    comm -13 <(printf '%s\n' "$before") <(listing) | sed 's|^\./||'; } > "$mark.new" && mv -f -- "$mark.new" "$mark"
}
record
runtime=
trap 'record; [ -z "$runtime" ] || rm -rf -- "$runtime"' EXIT
mkdir -p "$demo/work"
"$prefix/bin/MakeSampleDatabase" --folder "$demo/database" --user demo --archive "$demo/archive" <<< "$password"
record
echo "Sample test archive in $demo/archive:"
(cd "$demo/archive" && find . -name '*.ev5' | sort | sed 's|^\./|  |')
echo "  $(find "$demo/archive" -iname '*.uds' | wc -l) UDS channel files"
echo "Embedded test database with those tests in $demo/database"
"$prefix/bin/MakeCodeDatabase" --out "$demo/work/zcodes.mdb" --folder "$demo/database" --user demo <<< "$password"
echo "Sivantek's code database from its code tables in $demo/work/zcodes.mdb (Sivantek looks for it in its working folder)"

# Every program on the demo database: settings of their own in the demo folder
# (the user's own stay untouched), a data-entry working folder, the archive as
# drive E holding the UDS marker. The database is the services file's default
# service, and Ruvenza's aliases name it too: an alias A becomes the service
# "ADB" (DB11 stays "DB11") followed by the domain suffix ".zorva.example".
settings="$demo/config/ZORVA Vazuderizuzuroz"
mkdir -p "$settings"
: > "$demo/archive/uds/IamZORVAyqDriverIdentifier"
: > "$demo/work/DataEntrySetting_DoNotDeleteDoNotChange_ZORVA_QWT"
{
  printf 'default = DEMO\n'
  for service in DEMO KWVDB.zorva.example DKWVDB.zorva.example DB11.zorva.example; do
    printf '[%s]\nbackend = sqlite\nlocation = %s\n' "$service" "$demo/database"
  done
} > "$settings/services.ini"
for program in Belvantis Dremholt Farzenko Gilvarro Hostrel Jervaine Kelvadra Lumbrisk Morvatch Nestovar Opralind \
  Prastovel Quorlex Ruvenza Tavrimo; do
  database=
  [ "$program" != Quorlex ] || database='Database=vehdb\n'
  printf "[Settings]\nSelection=SS_DB\n${database}UserName=demo\n[Drives]\nE=%s\n" "$demo/archive" \
    > "$settings/$program.ini"
done
echo "Settings with which every program opens on the demo database in $demo/config;" \
  "start the programs from $demo/work with XDG_CONFIG_HOME=$demo/config"

export XDG_CONFIG_HOME="$demo/config"
if [ "${QT_QPA_PLATFORM:-}" != offscreen ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Quorlex opens on the demo database: log on as demo and choose a test."
  (cd "$demo/work" && PATH="$prefix/bin:$PATH" Quorlex)
else
  # The script answers the source selection (the password from Quorlex's
  # standard input, never from the file or an environment), the test
  # selection, and clicks two channels of the tree; it expects nothing else.
  # Without a network the source selection first says so; whether there is
  # one is asked as the programs ask it (an interface that is up without a
  # carrier has an address but no connection).
  tree="click 59648 2022 ALDERA SERENO > LEFT FRONT SEAT >"
  {
    "$prefix/bin/NetworkConnection" > /dev/null || echo "message 1"
    printf 'dialog 3009\nset 1107 <&0\npress 1\n'
    printf 'dialog 3010\nset 1114 101\npress 1\n'
    printf '%s HEAD CG > G'"'"'S X - LOCAL\n%s CHEST > G'"'"'S X - LOCAL\n' "$tree" "$tree"
    printf 'picture %s\nexit\nexpect nothing\n' "$demo/quorlex.png"
  } > "$demo/quorlex-script.txt"
  # Qt wants a runtime folder of the user's own, which a machine without a
  # login session does not give: the run gets a private one (mode 0700),
  # removed when the job ends.
  runtime=$(mktemp -d -t yq-quorlex-runtime.XXXXXX)
  (cd "$demo/work" && YQ_SCRIPT="$demo/quorlex-script.txt" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
    PATH="$prefix/bin:$PATH" timeout 300 Quorlex <<< "$password")
  echo "Quorlex opened test 101 of the demo database offscreen with two channels checked: $demo/quorlex.png"
fi
