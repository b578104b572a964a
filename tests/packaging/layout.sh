# Checks of an installed tree, shared by the install and the package test.
# Source it; call pruefe_baum ROOT PREFIX.

id=de.horalo.Horalo
icon_sizes=(16 24 32 48 64 128 256)
fehler=0

melde() {
  echo "FAIL: $*" >&2
  fehler=1
}

# desktop-file-validate exits 0 on warnings; a warning here is a fault too.
pruefe_desktop_datei() {
  local out
  if ! out=$(desktop-file-validate "$1" 2>&1); then
    melde "desktop-file-validate rejects $1: $out"
  elif grep -qiE 'error|warning' <<<"$out"; then
    melde "desktop-file-validate complains about $1: $out"
  fi
  [ -n "$out" ] && echo "$out"
  # A file manager's "Open with" hands over the one file chosen; Horalo claims
  # no file type of its own, since INI files are not its alone.
  if ! grep -qx 'Exec=horalo %f' "$1"; then
    melde "$1 does not pass the file to open: $(grep '^Exec=' "$1")"
  fi
  if grep -q '^MimeType=' "$1"; then
    melde "$1 claims a file type: $(grep '^MimeType=' "$1")"
  fi
  return 0
}

pruefe_baum() {
  local root=$1 prefix=$2
  local p=$root$prefix

  # Exactly these files and no others (no stray headers, sources or libraries).
  local expected=(
    "$prefix/share/applications/$id.desktop"
    "$prefix/share/metainfo/$id.metainfo.xml"
    "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
    "$prefix/share/doc/horalo/copyright"
    "$prefix/share/doc/horalo/changelog.Debian.gz"
    "$prefix/share/man/man1/horalo.1.gz"
    "$prefix/bin/horalo"
    "$prefix/libexec/horalo/horalo-kalenderleser"
    "$prefix/libexec/horalo/horalo-abgleich.so"
    "$prefix/libexec/horalo/horalo-svg.so"
  )
  local s
  for s in "${icon_sizes[@]}"; do
    expected+=("$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png")
  done

  local found want
  found=$(cd "$root" && find . -type f -o -type l | sed 's|^\.||' | sort)
  want=$(printf '%s\n' "${expected[@]}" | sort)
  if [ "$found" != "$want" ]; then
    melde "installed files differ from the expected layout:"
    diff <(echo "$want") <(echo "$found") >&2 || true
  fi

  if [ ! -x "$p/bin/horalo" ]; then
    melde "$prefix/bin/horalo is not executable"
  fi
  # The program finds its calendar reader relative to itself.
  if [ ! -x "$p/libexec/horalo/horalo-kalenderleser" ]; then
    melde "$prefix/libexec/horalo/horalo-kalenderleser is not executable"
  fi
  # And its modules there too, loaded on the first sync and the first SVG:
  # the program itself must not need Qt Network, the keyring or Qt SVG to start.
  if [ -f "$p/libexec/horalo/horalo-abgleich.so" ] &&
    ! objdump -T "$p/libexec/horalo/horalo-abgleich.so" | grep -qw horalo_abgleichmodul_1; then
    melde "$prefix/libexec/horalo/horalo-abgleich.so does not export its entry"
  fi
  if [ -f "$p/libexec/horalo/horalo-svg.so" ] &&
    ! objdump -T "$p/libexec/horalo/horalo-svg.so" | grep -qw horalo_svg_schreiben_1; then
    melde "$prefix/libexec/horalo/horalo-svg.so does not export its entry"
  fi
  if [ -f "$p/bin/horalo" ] && objdump -p "$p/bin/horalo" | grep -E 'NEEDED.*(Network|keychain|Svg)'; then
    melde "$prefix/bin/horalo needs the sync's or the SVG writer's libraries at start"
  fi

  # Each PNG must really have the size its folder promises, or the theme
  # lookup scales the wrong picture.
  local png info
  for s in "${icon_sizes[@]}"; do
    png=$p/share/icons/hicolor/${s}x${s}/apps/$id.png
    [ -f "$png" ] || continue
    info=$(file -b "$png")
    case $info in
      "PNG image data, $s x $s,"*) ;;
      *) melde "$png is not a ${s}x${s} PNG: $info" ;;
    esac
  done
  local svg=$p/share/icons/hicolor/scalable/apps/$id.svg
  if [ -f "$svg" ] && ! file -b "$svg" | grep -q '^SVG'; then
    melde "$svg is not an SVG file"
  fi

  # The names that tie the files together: the menu entry's icon and command,
  # and the metainfo's launchable.
  local desktop=$p/share/applications/$id.desktop
  if [ -f "$desktop" ]; then
    pruefe_desktop_datei "$desktop"
    grep -qx "Icon=$id" "$desktop" || melde "desktop entry does not name the icon $id"
    local exec
    exec=$(sed -n 's/^Exec=//p' "$desktop")
    if [ ! -x "$p/bin/${exec%% *}" ]; then
      melde "desktop entry runs '$exec', which is not in $prefix/bin"
    fi
  fi

  local metainfo=$p/share/metainfo/$id.metainfo.xml
  if [ -f "$metainfo" ]; then
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
      || melde "metainfo does not launch $id.desktop"
    # validate-tree also checks that the launchable desktop entry is installed.
    appstreamcli validate-tree --no-net --strict "$p" || melde "appstreamcli validate-tree fails on $p"
  fi

  if [ -f "$p/share/man/man1/horalo.1.gz" ] && ! gzip -t "$p/share/man/man1/horalo.1.gz"; then
    melde "the man page is not valid gzip"
  fi
  return 0
}
