#!/usr/bin/env bash
# Renders picture sources (SVG) to the baseline JPEGs the program embeds, at
# four times the SVG's size or more (NAME@4x.jpg), with full colour resolution (4:4:4)
# so thin coloured lines keep their colour: the program decodes them at the
# size shown, so they stay as sharp as the text up to the largest zoom level.
# A figure drawn inside a lesson's text (a source under a figures/ folder)
# becomes a PNG at four times its size instead; the program scales it down
# with the text's font.
# The renderings are committed, so a build needs neither rsvg-convert nor
# cjpeg; run this only after editing a source.
#   scripts/render-pictures.sh                 every content/**/*.svg
#   scripts/render-pictures.sh a.svg b.svg     just these
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in rsvg-convert convert cjpeg; do
  command -v "$tool" >/dev/null || {
    echo "render-pictures: $tool is missing (apt-get install librsvg2-bin imagemagick libjpeg-turbo-progs)" >&2
    exit 1
  }
done
if [ "$#" -eq 0 ]; then
  mapfile -t sources < <(find content -name '*.svg' -not -path 'content/formulas/*' | sort)
else
  sources=("$@")
fi
for svg in "${sources[@]}"; do
  if [[ "$svg" == */figures/* ]]; then
    png="${svg%.svg}.png"
    rsvg-convert --zoom 4 --background-color=white "$svg" |
      convert png:- -background white -flatten -strip -define png:compression-level=9 "png:$png"
    echo "$png: $(identify -format '%wx%h' "$png")"
    continue
  fi
  # The window's definition names the picture with the scale it is rendered
  # at (Image2@7x.jpg): four, or more where its frame stretches it, so that
  # the frame zoomed to 300 % never enlarges it. The SVG's own width and
  # height are the picture's own size.
  name=${svg#content/}
  scale=$(grep -ho "\"${name%.svg}@[1-8]x\.jpg\"" content/*.json | head -1 | sed -E 's/.*@([1-8])x.*/\1/')
  jpg="${svg%.svg}@${scale:-4}x.jpg"
  rsvg-convert --zoom "${scale:-4}" --background-color=white "$svg" |
    convert png:- -background white -flatten -type TrueColor ppm:- |
    cjpeg -quality 92 -sample 1x1 -optimize -outfile "$jpg"
  echo "$jpg: $(identify -format '%wx%h' "$jpg")"
done
