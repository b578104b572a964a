# Sourced by the tests of the real window under Xvfb.
# fenster_warten PID XDOTOOL-SEARCH-ARGS...: prints the first visible window
# xdotool finds, waiting for it as long as the program PID runs, and nothing
# when the program ends first. No limit of its own: a slow machine takes
# longer, and CTest's limit ends a hang.
fenster_warten() {
  local pid=$1 wid=
  shift
  while kill -0 "$pid" 2>/dev/null; do
    wid=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n1) || true
    [ -n "$wid" ] && { echo "$wid"; return 0; }
    sleep 0.1
  done
}
