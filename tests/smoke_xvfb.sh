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

wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^${titel//./\\.}\$" | head -n1) || true
if [ -z "$wid" ]; then
  echo "smoke_xvfb: no window titled \"$titel\" appeared" >&2
  exit 1
fi
echo "window $wid: $(xdotool getwindowname "$wid")"

python3 "$here/fenster_schliessen.py" "$wid"
for _ in $(seq 1 40); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.25
done
if kill -0 "$pid" 2>/dev/null; then
  echo "smoke_xvfb: the program did not end after its window was closed" >&2
  exit 1
fi
trap - EXIT
rc=0
wait "$pid" || rc=$?
echo "exit status $rc"
exit "$rc"
