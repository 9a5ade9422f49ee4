#!/usr/bin/env bash
# Runs a desktop test program under a window manager on the display of xvfb-run: the program's
# windows then get frames, stacking and the keyboard focus as a desktop gives them. Waits (with a
# time limit) until the window manager manages the screen before the program starts. The program
# is told the window manager's name in ORV_WINDOW_MANAGER (the desktop tests put their pictures
# in a folder of that name).
#
# Usage: under-window-manager.sh openbox|xfwm4 PROGRAM [ARGUMENTS...]
#   openbox  a small window manager
#   xfwm4    Xfce's, which reads its settings through xfconf over a session bus: without one it
#            runs with no settings at all (new windows get no focus). The bus is started here for
#            the window manager alone; the program under test gets none, as in the other runs.
set -u
manager=${1:-}
shift || true
bus=""
case "$manager" in
  openbox)
    openbox --sm-disable >/dev/null 2>&1 &
    ;;
  xfwm4)
    { read -r address; read -r bus; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    DBUS_SESSION_BUS_ADDRESS=$address xfwm4 --compositor=off --sm-client-disable >/dev/null 2>&1 &
    ;;
  *)
    echo "usage: under-window-manager.sh openbox|xfwm4 PROGRAM [ARGUMENTS...]" >&2
    exit 2
    ;;
esac
wm=$!
for _ in $(seq 1 500); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.02
done
ORV_WINDOW_MANAGER=$manager "$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
[ -z "$bus" ] || kill "$bus" 2>/dev/null
exit $status
