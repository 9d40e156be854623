#!/usr/bin/env bash
# Windows on small and scaled screens: a window keeps its stored place where it
# fits, is moved in where it would reach past the screen's edge, and is made
# as large as the screen, scrolling, where it is larger; on a screen plugged in
# after start too. Screenshots of the Stereometry page and the Geometry test
# on each screen.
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

# A second screen plugged in beside the first after start (the one wide
# screen split in two): a window moved onto it moves in above a panel that
# comes later, as on the screen it started on.
SCREEN=2048x768x24 start_x_session
"$program" &
app=$!
window_titled "Математика" >/dev/null
check "screens added: the Stereometry page opens" press 1 4 "Стереометрия"
xrandr --setmonitor left 1024/270x768/203+0+0 screen >/dev/null
xrandr --setmonitor right 1024/270x768/203+1024+0 none >/dev/null
check "two screens" sh -c "xrandr --listmonitors | grep -q 'Monitors: 2'"
xdotool windowmove "$(window_titled "Стереометрия")" 1100 105
on_second_screen_reaching_below() { # title bottom
  local x y w h
  read -r x y w h < <(frame_of "$1")
  [ "$x" -ge 1024 ] && [ $((y + h)) -gt "$2" ]
}
check "the page stands on the second screen, reaching below 728" eventually on_second_screen_reaching_below \
  "Стереометрия" 728
"$(dirname "$0")/dock_panel.py" bottom 40 &
panel=$!
trap 'kill "$app" "$panel" 2>/dev/null || true; stop_x_session' EXIT
check "a panel comes" eventually sh -c "xprop -root _NET_WORKAREA | grep -q '= 0, 0, 2048, 728'"
check "the page moves in above it on the second screen" eventually inside_area "Стереометрия" 1024 0 1024 728
finish_checks
