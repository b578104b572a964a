#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a temporary
# root and checks its layout, its control fields and lintian's verdict.
# Usage: deb.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
. "$(dirname "$0")/layout.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

(cd "$build" && cpack -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1) || {
  cat "$tmp/cpack.log" >&2
  echo "FAIL: cpack failed" >&2
  exit 1
}

deb=$tmp/out/horalo_${version}-1_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
  echo "FAIL: no $(basename "$deb"); cpack made: $(ls "$tmp/out")" >&2
  exit 1
fi
echo "built $(basename "$deb")"

feld() { dpkg-deb -f "$deb" "$1"; }
[ "$(feld Package)" = horalo ] || melde "Package is '$(feld Package)'"
[ "$(feld Version)" = "$version-1" ] || melde "Version is '$(feld Version)'"

# Depends, split into bare package names.
depends=$(feld Depends)
echo "Depends: $depends"
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/[[:space:]]//g' | sort -u)
# Loaded at run time, so dpkg-shlibdeps cannot see them.
wanted=(qt6-translations-l10n fonts-liberation qt6-qpa-plugins)
# Found by dpkg-shlibdeps, proof that it ran over the program.
wanted+=(libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6)
for d in "${wanted[@]}"; do
  grep -qx "$d" <<<"$names" || melde "Depends lacks $d"
done

dpkg-deb -x "$deb" "$tmp/root"
pruefe_baum "$tmp/root" /usr

# Every part that names a version names the package's.
r=$tmp/root/usr/share
grep -q "<release version=\"$version\"" "$r/metainfo/de.horalo.Horalo.metainfo.xml" \
  || melde "the metainfo's newest release is not $version"
zcat "$r/man/man1/horalo.1.gz" | head -n 1 | grep -qF "\"Horalo $version\"" \
  || melde "the man page does not name version $version"
zcat "$r/doc/horalo/changelog.Debian.gz" | head -n 1 | grep -qF "horalo ($version-1)" \
  || melde "the changelog's newest entry is not $version-1"

if [ -f "$tmp/root/usr/bin/horalo" ]; then
  info=$(file -b "$tmp/root/usr/bin/horalo")
  case $info in
    *", stripped"*) ;;
    *) melde "usr/bin/horalo is not stripped: $info" ;;
  esac
fi

# Errors fail the test; warnings and notes are printed for the log.
lintian_rc=0
lintian --fail-on error --display-info "$deb" >"$tmp/lintian.log" 2>&1 || lintian_rc=$?
grep -v 'running with root privileges' "$tmp/lintian.log" || true
[ "$lintian_rc" = 0 ] || melde "lintian reports errors (exit $lintian_rc)"

if [ "$fehler" = 0 ]; then
  echo "package ok"
fi
exit "$fehler"
