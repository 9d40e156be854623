#!/usr/bin/env bash
# A screenshot of one lesson as a pupil opens it, for the docs and for looking
# at a changed text or figure.
#   scripts/screenshot-lesson.sh PROGRAM BUTTON TOPIC OUT.png [SCALE]
# BUTTON is the main window's button (1 Алгебра … 5 Биноми), TOPIC the
# lesson's place in the window's list (1 for the first), SCALE the screen's
# scale factor (1 by default). Shows the lesson's window alone.
set -euo pipefail
program=$1 button=$2 topic=$3 out=$4 scale=${5:-1}
source "$(dirname "$0")/e2e-lib.sh"
SCREEN=$((1280 * scale))x$((1024 * scale))x24 start_x_session
trap 'kill "$app" 2>/dev/null || true; stop_x_session' EXIT

QT_SCALE_FACTOR=$scale "$program" &
app=$!
window_titled "Математика" >/dev/null
titles=(Алгебра Геометрия Тригонометрия Стереометрия Биноми)
title=${titles[$((button - 1))]}
click_in "Математика" $((96 * scale)) $(((40 * button + 16) * scale))
lesson=$(window_titled "$title")
# The list of topics takes the focus first; the arrow keys walk it and the
# space bar opens the topic.
xdotool windowactivate --sync "$lesson" key Home
for _ in $(seq 2 "$topic"); do xdotool key Down; done
xdotool key space
sleep 0.7
import -window "$lesson" "$out"
echo "$out"
