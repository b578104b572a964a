#!/usr/bin/env bash
# Starts the real program on a virtual X server with a timetable, finds its
# window by its title and its icon, opens the week window from the menu and reads it as a
# screen reader does over the AT-SPI bus, then closes the main window as a
# window manager would and expects the program to end cleanly.
# Usage: smoke_xvfb.sh PATH_TO_HORALO VERSION
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${HORALO_IM_XVFB:-}" ]; then
  for tool in xvfb-run xdotool python3 dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "smoke_xvfb: $tool is missing (scripts/install-deps)" >&2; exit 1; }
  done
  # Debian's own python3, which has the Debian package.
  /usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "smoke_xvfb: python3-pyatspi is missing (scripts/install-deps)" >&2; exit 1; }
  # A session bus of its own, which starts the AT-SPI bus when Qt asks for it.
  HORALO_IM_XVFB=1 exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

titel="Horalo v$2"
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$1" "$here/data/ini/wochenansicht.ini" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

. "$here/fenster_warten.sh"
wid=$(fenster_warten "$pid" --name "^${titel//./\\.}\$")
if [ -z "$wid" ]; then
  echo "smoke_xvfb: the program ended without a window titled \"$titel\"" >&2
  exit 1
fi
echo "window $wid: $(xdotool getwindowname "$wid")"

# The program's icon, set once the window has painted, in the sizes the
# desktop installs (the window manager reads them from _NET_WM_ICON).
symbol=
while [ -z "$symbol" ] && kill -0 "$pid" 2>/dev/null; do
  symbol=$(xprop -id "$wid" -notype _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ') || true
  [ -n "$symbol" ] || sleep 0.1
done
echo "icon: $symbol"
for groesse in 16 24 32 48 64; do
  case "$symbol" in
    *"Icon ($groesse x $groesse)"*) ;;
    *) echo "smoke_xvfb: no $groesse x $groesse icon on the window" >&2; exit 1 ;;
  esac
done

# Stundenplan -> Wochenansicht by the access keys, again until the window is
# there: keys sent before the menu is ready are lost.
woche=
while [ -z "$woche" ] && kill -0 "$pid" 2>/dev/null; do
  xdotool windowfocus "$wid" key Escape alt+s w 2>/dev/null || true
  sleep 0.5
  woche=$(xdotool search --onlyvisible --name '^Wochenansicht' 2>/dev/null | head -n1) || true
done
[ -n "$woche" ] || { echo "smoke_xvfb: no week window" >&2; exit 1; }
echo "week window $woche: $(xdotool getwindowname "$woche")"
/usr/bin/python3 "$here/atspi_lesen.py" "$pid" "Wochenansicht – Wintersemester Mathematik" \
  "Montag, 8:15 bis 9:45, Analysis I, Vorlesung, Audimax, Überschneidung mit Frühkurs Latein Ü (Mo 7:30–8:30)"

python3 "$here/fenster_schliessen.py" "$wid"
# A program that does not end after its window was closed hangs here until
# CTest's limit; however slow the machine, one that ends is waited for.
rc=0
wait "$pid" || rc=$?
trap - EXIT
echo "exit status $rc"
exit "$rc"
