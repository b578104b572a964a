#!/bin/sh
# Runs a test program in a session bus of its own with a keyring daemon
# (gnome-keyring, Secret Service) whose keyrings live in a fresh folder and
# are unlocked here: the user's own keyring is never reached.
set -eu
if [ -z "${HORALO_IM_SCHLUESSELBUND:-}" ]; then
  HORALO_IM_SCHLUESSELBUND=1 exec dbus-run-session -- sh "$0" "$@"
fi
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
export XDG_DATA_HOME="$ordner/daten" HOME="$ordner"
mkdir -p "$XDG_DATA_HOME"
# The keyring's own password: made up here, given on standard input.
head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n' | gnome-keyring-daemon --unlock --components=secrets >/dev/null
"$@"
