#!/usr/bin/env bash
# The menu entry passes desktop-file-validate without errors or warnings.
# Usage: desktop.sh FILE
set -euo pipefail
. "$(dirname "$0")/layout.sh"
pruefe_desktop_datei "$1"
[ "$fehler" = 0 ] && echo "desktop entry ok"
exit "$fehler"
