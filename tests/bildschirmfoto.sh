#!/usr/bin/env bash
# Makes a picture of the real window with a few coloured and overlapping
# entries, driving it on a virtual X server as a user would.
# Usage: bildschirmfoto.sh PATH_TO_HORALO OUT.png   (QT_SCALE_FACTOR=2 works too)
set -euo pipefail

if [ -z "${HORALO_IM_XVFB:-}" ]; then
  s=${QT_SCALE_FACTOR:-1}
  HORALO_IM_XVFB=1 exec xvfb-run -a -s "-screen 0 $((1100 * s))x$((900 * s))x24" bash "$0" "$@"
fi

bin=$1
out=$2
s=${QT_SCALE_FACTOR:-1}
unset QT_QPA_PLATFORM
"$bin" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Horalo v0\.3$' | head -n1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$wid")"
# The client area of 505 x 389 sits at the bottom of the window, under the menu bar.
ox=$X
oy=$((Y + HEIGHT - 389 * s))

klick() { xdotool mousemove $((ox + $1 * s)) $((oy + $2 * s)) click 1; sleep 0.15; }
feld() { klick "$1" "$2"; xdotool key ctrl+a; xdotool type --delay 15 "$3"; }
# xdotool types capital umlauts as small ones; give those as key names.
feldtaste() { klick "$1" "$2"; xdotool key ctrl+a "$3"; }
tag() { klick 36 330; sleep 0.3; xdotool key Home; for _ in $(seq 1 "$1"); do xdotool key Down; done; xdotool key Return; sleep 0.2; }
farbe() { # types the colour into the dialog's HTML field, right above its OK button
  klick 69 364
  local d
  d=$(timeout 10 xdotool search --sync --onlyvisible --name '^Farbauswahl$' | head -n1)
  sleep 0.3
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$d")"
  xdotool mousemove $((X + WIDTH - 70 * s)) $((Y + HEIGHT - 58 * s)) click 1
  xdotool key ctrl+a; xdotool type "$1"; xdotool key Return
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name '^Farbauswahl$' >/dev/null 2>&1 || break
    sleep 0.1
  done
  sleep 0.2; }
felder() { tag "$1"; feld 120 330 "$2"; feld 192 330 "$3"; feld 276 330 "$4"; feld 360 330 "$5"; feld 452 330 "$6"; }
hinzu() { felder "$@"; klick 453 364; }

feld 240 18 "Stundenplan Wintersemester – Mathematik"
hinzu 0 815 90 "Analysis I" "V" "HS 1"
farbe "#0000c0"; hinzu 0 1000 90 "Lineare Algebra" "V" "HS 2"
farbe "#c00000"; felder 0 1030 90 "Tutorium LA" "x" "SR 3"; feldtaste 360 330 shift+udiaeresis; klick 453 364
farbe "#007000"; hinzu 1 1015 90 "Diffnum" "V" "Audimax"
farbe "#000000"; hinzu 2 1400 120 "Programmierpraktikum" "P" "Rechnerpool"
farbe "#8000a0"; hinzu 3 815 90 "Physik für Mathematiker" "V" "Gr. HS"
farbe "#b05000"; hinzu 4 1200 45 "Seminar Zahlentheorie" "S" "R 101"
klick 200 114   # select the black line
sleep 0.5

import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
echo "$out: ${WIDTH}x${HEIGHT}"
