#!/bin/sh
# Draws Vorn.ico (16, 24, 32, 48 and 256 pixels) with ImageMagick: a green tile with a ruler
# whose fine ticks point, through an arrow, at a ruler with ten times as many.
# Run from anywhere; writes the icon beside this script.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

convert -size 256x256 xc:none \
  -fill '#2f7a4f' -draw 'roundrectangle 8,8 247,247 40,40' \
  -fill '#c0dcc0' -draw 'roundrectangle 36,44 220,104 10,10' \
  -stroke '#1d3b2a' -strokewidth 10 \
  -draw 'line 66,44 66,90' -draw 'line 128,44 128,90' -draw 'line 190,44 190,90' \
  -stroke none -fill '#f5b841' -draw 'polygon 104,118 152,118 152,140 176,140 128,176 80,140 104,140' \
  -fill '#c0dcc0' -draw 'roundrectangle 36,184 220,236 10,10' \
  -stroke '#1d3b2a' -strokewidth 5 \
  -draw 'line 54,184 54,214' -draw 'line 72,184 72,206' -draw 'line 90,184 90,206' \
  -draw 'line 108,184 108,206' -draw 'line 128,184 128,220' -draw 'line 146,184 146,206' \
  -draw 'line 164,184 164,206' -draw 'line 182,184 182,206' -draw 'line 200,184 200,214' \
  "$work/vorn-256.png"
for size in 16 24 32 48; do
  convert "$work/vorn-256.png" -resize ${size}x${size} "$work/vorn-$size.png"
done
convert "$work/vorn-16.png" "$work/vorn-24.png" "$work/vorn-32.png" "$work/vorn-48.png" \
  "$work/vorn-256.png" -depth 8 "$here/Vorn.ico"
