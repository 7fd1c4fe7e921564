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
prefix=$(realpath -m -- "${YQ_PREFIX:-install}")
# The demo folder as the user named it, from the checkout's root, with the links in its path as they are: DemoFolder
# follows the user's own and refuses another user's.
demo=$(realpath -s -m -- "${YQ_DEMO_DIR:-demo}")

refuse() {
  echo "demo.sh: Nothing was changed: $*" >&2
  exit 1
}
# A refusal once the demo has begun: the mark lists what it made so far.
stop() {
  echo "demo.sh: The demo stopped: $*" >&2
  exit 1
}

# The demo goes into a folder of the user's alone, reached through no other
# user's folder or link: DemoFolder makes what is missing of it and answers the
# device and inode of the folder it checked. From then on the demo works in
# that folder as its working folder, so that what it writes goes there
# whatever becomes of the names above it; the settings name it by its whole
# path, for the programs that read them later.
if [ -e "$demo" ] && [ ! -d "$demo" ]; then
  refuse "$demo is no folder; choose another YQ_DEMO_DIR."
fi
id=$("$prefix/bin/DemoFolder" "$demo") ||
  refuse "$demo is no folder that only you may write, reached through folders and links of your own (above);" \
    "choose another YQ_DEMO_DIR."
cd -P -- "$demo"
[ "$(stat -c '%d %i' .)" = "$id" ] || refuse "another folder stands at $demo since it was checked; run the demo again."
folder=$(pwd -P)

# Into a folder that is new or empty, or that an earlier demo made: its mark
# lists what that demo made, and of it only that is removed (what else is
# there now stays, and the folders that hold it). Any other folder is refused
# before anything changes.
mark=.yq-demo
if [ -L "$mark" ] || { [ -e "$mark" ] && [ ! -f "$mark" ]; }; then
  refuse "$demo/$mark is no file that a demo wrote; choose another YQ_DEMO_DIR."
fi
if [ ! -e "$mark" ] && [ -n "$(ls -A)" ]; then
  refuse "$demo holds files and no demo that this script made (no $demo/$mark);" \
    "choose a new or empty folder as YQ_DEMO_DIR, or remove this one if all it holds is a demo that an older" \
    "revision made."
fi
# The lines of the text (the empty ones left out) into the array found,
# split in memory: a loop of read takes a pipe byte by byte. The mark lists
# names one a line, so a name with a line end in it is never the demo's.
split_lines() {
  local IFS=$'\n'
  set -f
  # shellcheck disable=SC2206
  found=($1)
  set +f
}
# What find names for its arguments, links never followed, into found.
entries() { split_lines "$(find -P "$@" 2> /dev/null || true)"; }
declare -A earlier=()
if [ -e "$mark" ]; then
  split_lines "$(< "$mark")"
  for entry in "${found[@]}"; do
    [[ $entry == \#* ]] || earlier["./$entry"]=1
  done
fi

# What the demo writes, each anew: the tools refuse their outputs where they
# exist, and the demo makes its own files new (new_file); and the folders it
# writes in, its own or one of the user's alone (place).
settings="config/ZORVA Vazuderizuzuroz"
programs=(Belvantis Dremholt Farzenko Gilvarro Hostrel Jervaine Kelvadra Lumbrisk Morvatch Nestovar Opralind Prastovel
  Quorlex Ruvenza Tavrimo)
places=(work archive database config "$settings")
outputs=(archive/evdata archive/uds work/zcodes.mdb work/DataEntrySetting_DoNotDeleteDoNotChange_ZORVA_QWT
  "$settings/services.ini" quorlex-script.txt quorlex.png)
for program in "${programs[@]}"; do outputs+=("$settings/$program.ini"); done
# The database's files: those the earlier demo made, and any other of the tool's kind.
shopt -s nullglob
for file in database/*.sqlite; do outputs+=("$file"); done
shopt -u nullglob
for entry in "${!earlier[@]}"; do
  [[ $entry != ./database/* || ${entry#./database/} == */* ]] || outputs+=("${entry#./}")
done

# A folder that only this user may write: nobody else can put a link at a name in it.
own_folder() {
  local info
  [ -d "$1" ] && [ ! -L "$1" ] && info=$(stat -c '%u %a' -- "$1") || return 1
  [ "${info% *}" = "$EUID" ] && (((8#${info#* } & 8#022) == 0))
}
# The first entry at or below the path, children before their folder, that stands in the way of the demo made
# anew, and why: one that the earlier demo did not make, or one of its own in a folder that cannot be written
# (read-only, say); nothing where the path is missing or all of it goes with the earlier demo.
blocker() {
  local path why
  entries "./$1" -depth
  for path in "${found[@]}"; do
    if [ -z "${earlier["$path"]:-}" ]; then
      why="is not the earlier demo's, and the demo cannot be made anew while it is there; move it away"
    elif [ ! -w "${path%/*}" ]; then
      why="is the earlier demo's, but its folder cannot be written, so it cannot be removed; make the folder writable"
    else
      continue
    fi
    printf '%s\n%s' "${path#./}" "$why"
    return
  done
}

# Before anything changes: the earlier demo's removal must leave the demo room
# to be made anew. A place that stays must be a folder of the user's alone; an
# output must go with the earlier demo, so that nothing of the user's stands
# where the tools or the demo write. Below a place that goes with the earlier
# demo (a link there, say) nothing is looked at.
declare -A gone=()
for place in "${places[@]}"; do
  [ -z "${gone["${place%/*}"]:-}" ] || {
    gone["$place"]=1
    continue
  }
  if [ -L "$place" ] || { [ -e "$place" ] && [ ! -d "$place" ]; }; then
    [ -n "${earlier["./$place"]:-}" ] ||
      refuse "$demo/$place is not the earlier demo's, and no folder but a link or a file; move it away and run the" \
        "demo again."
    gone["$place"]=1
  elif [ -e "$place" ] && ! own_folder "$place"; then
    refuse "$demo/$place is a folder that another user owns or may write; move it away and run the demo again."
  fi
done
for output in "${outputs[@]}"; do
  if [ -n "${gone["${output%/*}"]:-}" ] || { [ ! -e "$output" ] && [ ! -L "$output" ]; }; then
    continue
  fi
  blocked=$(blocker "$output")
  [ -z "$blocked" ] || refuse "$demo/${blocked%%$'\n'*} ${blocked#*$'\n'} and run the demo again."
done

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

# What the earlier demo made goes, links not followed; a folder only when
# empty: the files and links first, then the folders, children before theirs.
if [ -e "$mark" ]; then
  files=()
  folders=()
  entries . -mindepth 1 -depth ! -path './.yq-demo*'
  for path in "${found[@]}"; do
    [ -n "${earlier["$path"]:-}" ] || continue
    if [ -d "$path" ] && [ ! -L "$path" ]; then
      folders+=("$path")
    else
      files+=("$path")
    fi
  done
  [ ${#files[@]} -eq 0 ] || rm -f -- "${files[@]}"
  [ ${#folders[@]} -eq 0 ] || rmdir -- "${folders[@]}" 2> /dev/null || true
  echo "Removed the earlier demo in $demo"
fi

# What this demo made, as the mark lists it: what each step made, added when
# the step ends; and what of the earlier demo stays (folders that hold files
# of the user's). Never what else appears in the folder meanwhile: what
# Quorlex or the user saves there is theirs.
declare -A made=()
entries . -mindepth 1 ! -path './.yq-demo*'
for path in "${found[@]}"; do
  [ -z "${earlier["$path"]:-}" ] || made["${path#./}"]=1
done
# The entries at and below the paths, links not followed, as the demo's.
claim() {
  local path
  entries "${@/#/./}"
  for path in "${found[@]}"; do made["${path#./}"]=1; done
}
# The mark written anew beside its name and renamed over it, so that it holds
# what it says or stays as it was: now, after each step, and at the end however
# it ends.
pending=
record() {
  pending=$(mktemp .yq-demo.XXXXXX) &&
    {
      echo "# What scripts/demo.sh made in this folder, which the next demo removes; nothing else is removed."
      [ ${#made[@]} -eq 0 ] || printf '%s\n' "${!made[@]}" | sort
    } > "$pending" && chmod "$mode" -- "$pending" && mv -T -- "$pending" "$mark" && pending=
}
# The demo's own files are each made new, with the text given: written into a
# file that mktemp makes beside the name (exclusively) and renamed to the name
# only where nothing is there, a link included. So the demo writes through no
# link, and one that stands at such a name stays as it was and stops the demo.
new_file() {
  local file=$1
  case $file in */*) pending=$(mktemp "${file%/*}/.yq-demo.XXXXXX") ;; *) pending=$(mktemp .yq-demo.XXXXXX) ;; esac
  printf '%s' "$2" > "$pending"
  chmod "$mode" -- "$pending"
  mv -n -T -- "$pending" "$file" 2> /dev/null || true
  if [ -e "$pending" ]; then
    rm -f -- "$pending"
    pending=
    stop "$demo/$file is there already and is not the demo's: the demo leaves it as it is."
  fi
  pending=
  made["$file"]=1
}
# A folder the demo writes in: made, as the demo's, where it is missing, else one of the user's alone.
place() {
  if mkdir -- "$1" 2> /dev/null; then
    made["$1"]=1
  elif ! own_folder "$1"; then
    stop "$demo/$1 is no folder that only you may write: the demo leaves it as it is."
  fi
}
mode=$(printf '%o' $((8#666 & ~8#$(umask))))
runtime=
finish() {
  [ -z "$pending" ] || rm -f -- "$pending"
  pending=
  record || { [ -z "$pending" ] || rm -f -- "$pending"; }
  [ -z "$runtime" ] || rm -rf -- "$runtime"
}
trap finish EXIT
# A signal (Ctrl+C, the terminal closed, TERM) ends the demo once the step
# that runs has ended and the mark lists what it made: bash runs a trap only
# after the program it waits for. A tool that gets the signal too takes back
# what it made and fails, which ends the demo there.
signal=
trap 'signal=INT' INT
trap 'signal=TERM' TERM
trap 'signal=HUP' HUP
checkpoint() {
  if [ -z "$signal" ]; then
    record
    return
  fi
  finish
  trap - EXIT "$signal"
  kill -s "$signal" "$$"
  exit 1
}
checkpoint

# The tools' step: what MakeSampleDatabase made is the folders database and
# archive where they were missing, the archive's evdata and uds trees, and
# the database's files (what is new in its folder); MakeCodeDatabase's is
# zcodes.mdb. Each refuses an output that exists, and takes back what it made
# when it fails.
place work
made_now=()
for folder_made in database archive; do
  if [ -e "$folder_made" ] || [ -L "$folder_made" ]; then place "$folder_made"; else made_now+=("$folder_made"); fi
done
declare -A held=()
entries ./database -mindepth 1 -maxdepth 1
for path in "${found[@]}"; do held["$path"]=1; done
"$prefix/bin/MakeSampleDatabase" --folder database --user demo --archive archive <<< "$password"
for folder_made in "${made_now[@]}"; do made["$folder_made"]=1; done
claim archive/evdata archive/uds
entries ./database -mindepth 1 -maxdepth 1
for path in "${found[@]}"; do
  [ -n "${held["$path"]:-}" ] || claim "${path#./}"
done
checkpoint
echo "Sample test archive in $demo/archive:"
(cd archive && find . -name '*.ev5' | sort | sed 's|^\./|  |')
echo "  $(find archive -iname '*.uds' | wc -l) UDS channel files"
echo "Embedded test database with those tests in $demo/database"
"$prefix/bin/MakeCodeDatabase" --out work/zcodes.mdb --folder database --user demo <<< "$password"
claim work/zcodes.mdb
checkpoint
echo "Sivantek's code database from its code tables in $demo/work/zcodes.mdb (Sivantek looks for it in its working folder)"

# Every program on the demo database: settings of their own in the demo folder
# (the user's own stay untouched), a data-entry working folder, the archive as
# drive E (its uds folder holds the UDS marker, which the tool writes). The
# database is the services file's default service, and Ruvenza's aliases name
# it too: an alias A becomes the service "ADB" (DB11 stays "DB11") followed by
# the domain suffix ".zorva.example".
new_file work/DataEntrySetting_DoNotDeleteDoNotChange_ZORVA_QWT ""
place config
place "$settings"
text=$'default = DEMO\n'
for service in DEMO KWVDB.zorva.example DKWVDB.zorva.example DB11.zorva.example; do
  printf -v entry '[%s]\nbackend = sqlite\nlocation = %s\n' "$service" "$folder/database"
  text+=$entry
done
new_file "$settings/services.ini" "$text"
for program in "${programs[@]}"; do
  database=
  [ "$program" != Quorlex ] || database='Database=vehdb\n'
  printf -v text "[Settings]\nSelection=SS_DB\n${database}UserName=demo\n[Drives]\nE=%s\n" "$folder/archive"
  new_file "$settings/$program.ini" "$text"
done
checkpoint
echo "Settings with which every program opens on the demo database in $demo/config;" \
  "start the programs from $demo/work with XDG_CONFIG_HOME=$demo/config"

export XDG_CONFIG_HOME="$folder/config"
if [ "${QT_QPA_PLATFORM:-}" != offscreen ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Quorlex opens on the demo database: log on as demo and choose a test."
  (cd work && PATH="$prefix/bin:$PATH" Quorlex)
else
  # The script answers the source selection (the password from Quorlex's
  # standard input, never from the file or an environment), the test
  # selection, and clicks two channels of the tree; it expects nothing else.
  # Without a network the source selection first says so; whether there is
  # one is asked as the programs ask it (an interface that is up without a
  # carrier has an address but no connection).
  tree="click 59648 2022 ALDERA SERENO > LEFT FRONT SEAT >"
  text=
  "$prefix/bin/NetworkConnection" > /dev/null || text=$'message 1\n'
  printf -v entry '%s HEAD CG > G'"'"'S X - LOCAL\n%s CHEST > G'"'"'S X - LOCAL\n' "$tree" "$tree"
  text+=$'dialog 3009\nset 1107 <&0\npress 1\ndialog 3010\nset 1114 101\npress 1\n'$entry
  text+=$'picture ../quorlex.png\nexit\nexpect nothing\n'
  new_file quorlex-script.txt "$text"
  checkpoint
  # Qt wants a runtime folder of the user's own, which a machine without a
  # login session does not give: the run gets a private one (mode 0700),
  # removed when the job ends.
  runtime=$(mktemp -d -t yq-quorlex-runtime.XXXXXX)
  (cd work && YQ_SCRIPT=../quorlex-script.txt QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
    PATH="$prefix/bin:$PATH" timeout 300 Quorlex <<< "$password")
  [ ! -e quorlex.png ] || claim quorlex.png
  checkpoint
  echo "Quorlex opened test 101 of the demo database offscreen with two channels checked: $demo/quorlex.png"
fi
