#!/usr/bin/env bash
# Renders picture sources (SVG) to the baseline JPEGs the program embeds, with
# full colour resolution (4:4:4) so thin coloured lines keep their colour.
# A figure drawn inside a lesson's text (a source under a figures/ folder)
# becomes a PNG at four times its size instead, so that it stays sharp when
# the text is zoomed; the program scales it down with the text's font.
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
  mapfile -t sources < <(find content -name '*.svg' | sort)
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
  jpg="${svg%.svg}.jpg"
  # The SVG's own width and height are the picture's pixel size.
  rsvg-convert --background-color=white "$svg" |
    convert png:- -background white -flatten -type TrueColor ppm:- |
    cjpeg -quality 92 -sample 1x1 -optimize -outfile "$jpg"
  echo "$jpg: $(identify -format '%wx%h' "$jpg")"
done
