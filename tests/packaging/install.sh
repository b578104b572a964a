#!/usr/bin/env bash
# cmake --install into a temporary prefix lays out everything a desktop needs.
# Usage: install.sh BUILD_DIR
set -euo pipefail
build=$1
. "$(dirname "$0")/layout.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A DESTDIR and a prefix of its own: nothing may depend on installing to /usr.
DESTDIR=$tmp/root cmake --install "$build" --prefix /opt/horalo-test >/dev/null
pruefe_baum "$tmp/root" /opt/horalo-test

if [ "$fehler" = 0 ]; then
  echo "install layout ok"
fi
exit "$fehler"
