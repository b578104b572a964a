#!/usr/bin/env bash
# Starts the real program on a virtual X server, finds its window by its title,
# closes it as a window manager would and expects the program to end cleanly.
# Usage: smoke_xvfb.sh PATH_TO_HORALO VERSION
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${HORALO_IM_XVFB:-}" ]; then
  for tool in xvfb-run xdotool python3; do
    command -v "$tool" >/dev/null || { echo "smoke_xvfb: $tool is missing (scripts/install-deps)" >&2; exit 1; }
  done
  HORALO_IM_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

titel="Horalo v$2"
unset QT_QPA_PLATFORM
"$1" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

. "$here/fenster_warten.sh"
wid=$(fenster_warten "$pid" --name "^${titel//./\\.}\$")
if [ -z "$wid" ]; then
  echo "smoke_xvfb: the program ended without a window titled \"$titel\"" >&2
  exit 1
fi
echo "window $wid: $(xdotool getwindowname "$wid")"

python3 "$here/fenster_schliessen.py" "$wid"
# A program that does not end after its window was closed hangs here until
# CTest's limit; however slow the machine, one that ends is waited for.
rc=0
wait "$pid" || rc=$?
trap - EXIT
echo "exit status $rc"
exit "$rc"
