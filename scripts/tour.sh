#!/usr/bin/env bash
# Walks the typical run on a virtual display, as a user would, and saves a
# picture of each step: usage: tour.sh PROGRAM_FOLDER OUTPUT_FOLDER
set -euo pipefail
program_dir=$(realpath "$1")
out=$(mkdir -p "$2" && realpath "$2")

cleanup() { kill ${setup_pid:-} ${bus_pid:-} ${wm_pid:-} ${xvfb_pid:-} 2>/dev/null || true; }
trap cleanup EXIT

# A free display number, chosen by the server itself.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 10 display <&"$fd" || { echo "tour.sh: the virtual display did not start" >&2; exit 1; }
export DISPLAY=":$display"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

wait_for() {  # wait_for DESCRIPTION COMMAND...: until the command succeeds, at most 20 s
  local what=$1; shift
  for _ in $(seq 200); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "tour.sh: gave up waiting for $what" >&2
  exit 1
}
visible_named() { xdotool search --onlyvisible --name "^$1\$" | head -1; }
new_window() {  # new_window NAME OLD_ID: a visible window of that name other than OLD_ID
  local id; id=$(visible_named "$1"); [[ -n "$id" && "$id" != "$2" ]] && echo "$id"
}
# Keys go where a user's would: to the window that has the focus.
focused() { [[ "$(xdotool getwindowfocus)" == "$1" ]]; }
shot() { sleep 0.3; import -window root "$out/$1.png"; echo "$out/$1.png"; }

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
# Now and then openbox cannot open a display that has just said it is ready;
# it gives up at once, and a second start gets through.
for _ in 1 2 3; do
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    wm_ready && break 2
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
done
wm_ready || { echo "tour.sh: the window manager did not start" >&2; exit 1; }
title=$(sed -n 's/^[[:space:]]*WindowTitle[[:space:]]*=[[:space:]]*//Ip' "$program_dir/settings.dat" | tr -d '\r' | head -1)
# A session bus of its own: without one, Qt would start one that outlives the tour.
{ read -r DBUS_SESSION_BUS_ADDRESS; read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS
(cd "$program_dir" && exec ./Setup) &
setup_pid=$!

wait_for "the information page" new_window "$title" none
info=$(new_window "$title" none)
wait_for "the information page to have the focus" focused "$info"
shot 1-information
xdotool key Return    # Continue
wait_for "the installation type page" new_window "$title" "$info"
type=$(new_window "$title" "$info")
wait_for "the installation type page to have the focus" focused "$type"
xdotool key space     # the station software, which has the focus
shot 2-installation-type
xdotool key Return    # Continue
wait_for "the progress page" new_window "$title" "$type"
progress=$(new_window "$title" "$type")
wait_for "the progress page to have the focus" focused "$progress"
shot 3-progress
xdotool key alt+x     # Exit
wait_for "the completion message" new_window Setup none
wait_for "the completion message to have the focus" focused "$(new_window Setup none)"
shot 4-completed
xdotool key Return
code=0
wait "$setup_pid" || code=$?
setup_pid=
echo "The wizard ended with exit code $code."
exit "$code"
