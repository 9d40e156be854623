#!/usr/bin/env bash
# Windows on small and scaled screens: a window keeps its stored place where it
# fits, is moved in where it would reach past the screen's edge, and is made
# as large as the screen, scrolling, where it is larger. Screenshots of the
# Stereometry page and the Geometry test on each screen.
#   e2e-screen-fit.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/e2e-lib.sh"
trap 'kill "$app" 2>/dev/null || true; stop_x_session' EXIT

at_stored_place() { # title left top (the frame's corner, as stored)
  local x y w h
  read -r x y w h < <(frame_of "$1")
  [ "$x" = "$2" ] && [ "$y" = "$3" ] || { echo "$1 at $x,$y, stored at $2,$3" >&2; return 1; }
}

# Presses a main-window button; a content window that covers the main window
# on a small screen is closed first, as a pupil would.
press() { # scale button title [open title]
  if [ -n "${4:-}" ]; then
    wmctrl -c "$4"
    expect_titles "Математика"
  fi
  click_in "Математика" "$(awk "BEGIN { print int(96 * $1) }")" "$(awk "BEGIN { print int((40 * $2 + 16) * $1) }")"
  expect_titles "Математика" "$3"
}

for setup in "1024x768 1" "1280x1024 1" "1600x1200 1.5" "1600x1200 2"; do
  read -r screen scale <<<"$setup"
  width=${screen%x*}
  height=${screen#*x}
  name="$screen-x$scale"
  SCREEN="${screen}x24" start_x_session
  QT_SCALE_FACTOR=$scale "$program" &
  app=$!
  window_titled "Математика" >/dev/null
  check "$name: the main window fits" inside_screen "Математика" "$width" "$height"
  check "$name: the Stereometry page opens" press "$scale" 4 "Стереометрия"
  sleep 0.5
  check "$name: it fits the screen" inside_screen "Стереометрия" "$width" "$height"
  shot "stereometry-$name"
  check "$name: the Geometry test opens" press "$scale" 7 "Тест геометрия" "Стереометрия"
  sleep 0.5
  check "$name: it fits the screen" inside_screen "Тест геометрия" "$width" "$height"
  shot "geometry-test-$name"
  if [ "$setup" = "1280x1024 1" ]; then
    check "$name: the Geometry test stands where it was stored" at_stored_place "Тест геометрия" 384 117
  fi
  kill "$app"
  wait "$app" 2>/dev/null || true
  stop_x_session
done
finish_checks
