#!/usr/bin/env bash
# A screenshot of one lesson as a pupil opens it, for the docs and for looking
# at a changed text or figure.
#   scripts/screenshot-lesson.sh PROGRAM BUTTON TOPIC OUT.png [SCALE]
# BUTTON is the main window's button (1 Алгебра … 5 Биноми), TOPIC the
# lesson's place in the window's list (1 for the first; 0 for a page without
# a list), SCALE the screen's scale factor (1 by default). Shows the lesson's
# window alone. Optional settings:
#   SIZE=1024x768   the screen's size at scale 1 (1280x1024 by default)
#   ZOOM=200        the program's zoom level, in per cent (100 by default)
#   PAGES=3         page keys pressed in the lesson's pane before the shot
#   PROJECTOR=1     F11 pressed last: the whole screen shot, in the view a
#                   teacher projects (PAGES then turns its pages)
set -euo pipefail
program=$1 button=$2 topic=$3 out=$4 scale=${5:-1}
size=${SIZE:-1280x1024} zoom=${ZOOM:-100} pages=${PAGES:-0} projector=${PROJECTOR:-0}
source "$(dirname "$0")/e2e-lib.sh"
SCREEN=$((${size%x*} * scale))x$((${size#*x} * scale))x24 start_x_session
trap 'kill "$app" 2>/dev/null || true; stop_x_session' EXIT

QT_SCALE_FACTOR=$scale "$program" --zoom "$zoom" &
app=$!
window_titled "Математика" >/dev/null
titles=(Алгебра Геометрия Тригонометрия Стереометрия Биноми)
title=${titles[$((button - 1))]}
# The main window's buttons grow with the zoom level.
click_in "Математика" $((96 * scale * zoom / 100)) $(((40 * button + 16) * scale * zoom / 100))
lesson=$(window_titled "$title")
# The list of topics takes the focus first; the arrow keys walk it and the
# space bar opens the topic.
if [ "$topic" -gt 0 ]; then
  xdotool windowactivate --sync "$lesson" key Home
  for _ in $(seq 2 "$topic"); do xdotool key Down; done
  xdotool key space
  sleep 0.7
fi
if [ "$projector" = 1 ]; then
  xdotool windowactivate --sync "$lesson" key F11
  sleep 1
  for _ in $(seq "$pages"); do xdotool key Next; done
  sleep 0.7
  import -window root "$out"
  echo "$out"
  exit 0
fi
# Tab brings the focus to the pane, whose page key turns it.
if [ "$pages" -gt 0 ]; then
  xdotool windowactivate --sync "$lesson"
  [ "$topic" -gt 0 ] && xdotool key Tab
  for _ in $(seq "$pages"); do xdotool key Next; done
fi
sleep 0.7
import -window "$lesson" "$out"
echo "$out"
