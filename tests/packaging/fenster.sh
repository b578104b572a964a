#!/usr/bin/env bash
# The real window on a virtual X server carries the application icon, and its
# window class is the one the desktop entry names, so docks and task bars put
# the running window under the menu entry's icon.
# Usage: fenster.sh PATH_TO_HORALO DESKTOP_FILE
set -euo pipefail

if [ -z "${HORALO_IM_XVFB:-}" ]; then
  for tool in xvfb-run xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps)" >&2; exit 1; }
  done
  HORALO_IM_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

programm=$1 desktop=$2
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
"$programm" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

. "$(dirname "$0")/../fenster_warten.sh"
wid=$(fenster_warten "$pid" --pid "$pid")
if [ -z "$wid" ]; then
  echo "FAIL: the program ended without showing a window" >&2
  exit 1
fi

fehler=0
# Without an icon of its own Qt sets no _NET_WM_ICON at all.
icons=$(xprop -id "$wid" _NET_WM_ICON | grep -ao 'Icon ([0-9]* x [0-9]*)' || true)
echo "window icon sizes: $(echo $icons)"
for s in 16 32 48; do
  grep -q "Icon ($s x $s)" <<<"$icons" || { echo "FAIL: the window icon has no ${s}x$s picture" >&2; fehler=1; }
done

klasse=$(xprop -id "$wid" WM_CLASS | sed -n 's/.*= "\([^"]*\)", "\([^"]*\)"$/\2/p')
erwartet=$(sed -n 's/^StartupWMClass=//p' "$desktop")
echo "window class: $klasse, desktop entry: $erwartet"
if [ -z "$erwartet" ] || [ "$klasse" != "$erwartet" ]; then
  echo "FAIL: window class '$klasse' is not the desktop entry's StartupWMClass '$erwartet'" >&2
  fehler=1
fi

[ "$fehler" = 0 ] && echo "window icon and class ok"
exit "$fehler"
