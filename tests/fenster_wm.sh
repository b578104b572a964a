#!/usr/bin/env bash
# Runs window test functions on a virtual X server under a window manager
# (openbox), which frames the window as a desktop does.
# Usage: [HORALO_BILDSCHIRM=WxH] fenster_wm.sh TEST_PROGRAM [TEST_FUNCTION...]
set -euo pipefail

if [ -z "${HORALO_IM_XVFB:-}" ]; then
  for tool in xvfb-run openbox xprop; do
    command -v "$tool" >/dev/null || { echo "fenster_wm: $tool is missing (scripts/install-deps test)" >&2; exit 1; }
  done
  HORALO_IM_XVFB=1 exec xvfb-run -a -s "-screen 0 ${HORALO_BILDSCHIRM:-1024x768}x24" bash "$0" "$@"
fi

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
# It manages the screen once it names itself on the root window; waited for
# as long as it runs, however slow the machine.
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  kill -0 "$wm" 2>/dev/null || { echo "fenster_wm: openbox ended before it managed the screen" >&2; exit 1; }
  sleep 0.1
done
QT_QPA_PLATFORM=xcb "$@"
