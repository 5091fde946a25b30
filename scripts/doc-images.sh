#!/bin/sh
# Renders the README's pictures with a built curvecalc and rsvg-convert:
#   sh scripts/doc-images.sh [BUILD_DIR]
set -e
build=${1:-build}
"$build/curvecalc" horizontal --radius 600 --delta 62d30m --pi 31+17.25 --increment 50 --offset 12 \
  --north 5000 --east 5000 --bearing "N 62d10m E" --turn right --format svg |
  rsvg-convert -w 1100 -o docs/plan.png
"$build/curvecalc" vertical --pvc 10+00 --elevation 100 --g1 2 --g2 -1 --length 400 --constant 0.5 \
  --constant -1 --format svg |
  rsvg-convert -w 1100 -o docs/profile.png
