#!/usr/bin/env bash
# Runs a desktop test program under openbox, a small window manager, on the display of
# xvfb-run: the program's windows then get frames, stacking and focus as a desktop gives them.
# Waits (with a time limit) until openbox manages the screen before the program starts.
set -u
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 1 500); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.02
done
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $status
