#!/usr/bin/env bash
# Renders the application icon's PNGs from its SVG sources with rsvg-convert (Debian's
# librsvg2-bin). The PNGs are checked in beside the sources, so building needs no SVG
# renderer; run this after changing an SVG and commit the result. The packaging test
# renders them again and fails when the checked-in ones are out of date.
#
# usage: packaging/make-icons.sh [OUT_DIR]     (default: packaging/icons)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/icons}
command -v rsvg-convert >/dev/null ||
  { echo "rsvg-convert is missing: install the package librsvg2-bin" >&2; exit 1; }

mkdir -p "$out"
for size in 16 24 32 48 64 128 256; do
  # 24 pixels has a source of its own, drawn on that size's grid.
  source=$here/icons/tessary.svg
  [ "$size" -eq 24 ] && source=$here/icons/tessary-24.svg
  rsvg-convert --width "$size" --height "$size" --output "$out/tessary-$size.png" "$source"
done
