#!/bin/bash
# Renders the PNG icons from the SVG (run after changing the SVG; the PNGs are committed).
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"
command -v rsvg-convert >/dev/null || {
  echo "rsvg-convert fehlt: apt-get install librsvg2-bin" >&2
  exit 1
}
for size in 48 256; do
  rsvg-convert -w "$size" -h "$size" io.github.tilgora.Tilgora.svg -o "tilgora-$size.png"
done
