# Sourced first by the main job's scripts, before they start anything: the demo
# account's password leaves the process environment for good. "unset" only
# keeps a variable from the programs the shell starts; the environment a
# process was started with stays readable in /proc/<pid>/environ for as long
# as it runs, and every subshell copies it. So a script started with
# YQ_DEMO_PASSWORD starts itself afresh without it, the password on descriptor
# 3 (bash writes a short here-string into a pipe). Nothing here starts another
# process before that. Afterwards $password holds the password given, from
# YQ_DEMO_PASSWORD or the first line of descriptor YQ_DEMO_PASSWORD_FD, or is
# empty.
password=
if [ -n "${YQ_DEMO_PASSWORD+set}" ]; then
  password=$YQ_DEMO_PASSWORD
  unset YQ_DEMO_PASSWORD
  YQ_DEMO_PASSWORD_FD=3 exec bash "$0" "$@" 3<<< "$password"
fi
if [ -n "${YQ_DEMO_PASSWORD_FD:-}" ]; then
  if ! [[ $YQ_DEMO_PASSWORD_FD =~ ^[0-9]+$ ]]; then
    echo "YQ_DEMO_PASSWORD_FD names no descriptor: $YQ_DEMO_PASSWORD_FD" >&2
    exit 2
  fi
  IFS= read -r -u "$YQ_DEMO_PASSWORD_FD" password || true
  exec {YQ_DEMO_PASSWORD_FD}<&-
fi
unset YQ_DEMO_PASSWORD_FD
