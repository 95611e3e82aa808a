#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, on a display that it picks free) whose
# windows openbox manages, with Qt on X11; stops both afterwards, whatever the command did,
# and answers the command's status.
set -uo pipefail

work="$(mktemp -d)"
xvfb_pid=""
openbox_pid=""
stop() {
  [ -z "$openbox_pid" ] || { kill "$openbox_pid" 2>/dev/null; wait "$openbox_pid" 2>/dev/null; }
  [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 143' INT TERM

# Waits up to ten seconds for a file to hold something while process pid lives.
wait_for() {
  local file="$1" pid="$2" log="$3"
  for _ in $(seq 100); do
    [ -s "$file" ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "$(basename "$0"): $log did not come up" >&2
  cat "$work/$log.log" >&2
  exit 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/Xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for "$work/display" "$xvfb_pid" Xvfb
export DISPLAY=":$(head -n 1 "$work/display")"

# Only the system's openbox settings, never a user's.
XDG_CONFIG_HOME="$work" openbox --sm-disable --startup "sh -c 'echo up > $work/openbox-up'" \
  >"$work/openbox.log" 2>&1 &
openbox_pid=$!
wait_for "$work/openbox-up" "$openbox_pid" openbox

QT_QPA_PLATFORM=xcb "$@"
