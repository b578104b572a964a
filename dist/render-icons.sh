#!/usr/bin/env bash
# Renders the hicolor PNGs from the SVG drawings. The PNGs are committed, so a
# build needs no SVG renderer; run this only after changing a drawing.
# Installs rsvg-convert (Debian package librsvg2-bin) when it is missing.
set -euo pipefail
bash "$(dirname "$0")/../scripts/install-deps" icons
cd "$(dirname "$0")/icons"

id=de.horalo.Horalo
gross=hicolor/scalable/apps/$id.svg
# 16 px has its own drawing on the pixel grid; scaled down, the big one blurs.
klein=quellen/$id-16.svg

for size in 16 24 32 48 64 128 256; do
  src=$gross
  [ "$size" -eq 16 ] && src=$klein
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --output "hicolor/${size}x${size}/apps/$id.png" "$src"
done
