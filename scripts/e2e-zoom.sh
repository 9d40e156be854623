#!/usr/bin/env bash
# Zoom and full screen as a teacher uses them on a projector's 1024 x 768
# screen with a panel along its bottom edge: zoomed windows keep to the area
# the panel leaves, the zoom keys never type into a lesson, F11 shows a page
# full screen and Esc brings it back. Screenshots of a lesson at 200 % and of
# a page full screen.
#   e2e-zoom.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"
here=$(dirname "$0")
source "$here/e2e-lib.sh"
SCREEN=1024x768x24 start_x_session
trap 'kill "$app" "$panel" 2>/dev/null || true; stop_x_session' EXIT

"$here/dock_panel.py" bottom 40 &
panel=$!
# The window manager has taken the panel's strip out of the work area.
for _ in $(seq 50); do
  xprop -root _NET_WORKAREA | grep -q '= 0, 0, 1024, 728' && break
  sleep 0.1
done
check "the panel reserves the bottom 40 pixels" sh -c "xprop -root _NET_WORKAREA | grep -q '= 0, 0, 1024, 728'"

# Presses a main-window button at a zoom level (per cent).
press() { # level button
  click_in "Математика" $((96 * $1 / 100)) $(((40 * $2 + 16) * $1 / 100))
}
# A pane's whole text, as copied from it.
pane_text() { # title x y
  click_in "$1" "$2" "$3"
  xdotool key ctrl+a ctrl+c
  sleep 0.2
  xclip -o -selection clipboard | md5sum
}
inner_width() { xwininfo -id "$(window_titled "$1")" | awk '/^  Width/ { print $2 }'; }

# At 100 %, a window that would reach into the panel is moved in above it.
"$program" &
app=$!
window_titled "Математика" >/dev/null
press 100 4
check "the Stereometry page opens" expect_titles panel "Математика" "Стереометрия"
sleep 0.5
check "it keeps above the panel" inside_area "Стереометрия" 0 0 1024 728
# Zoomed with every key, with the focus in a lesson: nothing is typed.
before=$(pane_text "Стереометрия" 30 30)
for key in ctrl+plus ctrl+equal ctrl+KP_Add ctrl+minus ctrl+KP_Subtract ctrl+plus; do
  xdotool key "$key"
  sleep 0.3
done
check "the zoom keys type nothing into the lesson" test "$(pane_text "Стереометрия" 30 30)" = "$before"
check "zoomed, it keeps above the panel" inside_area "Стереометрия" 0 0 1024 728
check "the main window follows the zoom (150 %)" test "$(inner_width "Математика")" = 273
xdotool key ctrl+0
sleep 0.5
check "Ctrl+0 brings it back to its size" test "$(inner_width "Математика")" = 182
kill "$app"
wait "$app" 2>/dev/null || true

# Started at 200 %: a lesson of the Algebra window, which choosing its topic
# brings into view.
"$program" --zoom 200 &
app=$!
window_titled "Математика" >/dev/null
check "the main window starts at 200 %" test "$(inner_width "Математика")" = 364
check "and keeps above the panel" inside_area "Математика" 0 0 1024 728
press 200 1
check "the Algebra window opens" expect_titles panel "Математика" "Алгебра"
sleep 0.5
check "it keeps above the panel" inside_area "Алгебра" 0 0 1024 728
# The first topic by Space, then the quadratic equation four topics down.
xdotool key space Down Down Down Down
xdotool mousemove 1000 20
sleep 0.5
shot lesson-200
# F11 shows the lesson alone on the whole screen; F11 or Esc goes back.
read -r frame < <(frame_of "Алгебра")
xdotool key F11
check "F11 shows the Algebra lesson on the whole screen" frame_becomes "Алгебра — цял екран" "0 0 1024 768"
xdotool key F11
check "F11 brings the window back to its place and size" frame_becomes "Алгебра" "$frame"
check "and the whole-screen view is gone" expect_titles panel "Математика" "Алгебра"
wmctrl -c "Алгебра"
expect_titles panel "Математика"
xdotool key ctrl+minus ctrl+minus
sleep 0.3
press 150 3
check "the Trigonometry page opens at 150 %" expect_titles panel "Математика" "Тригонометрия"
sleep 0.5
# Made at 200 % while hidden, it is placed again for 150 %, title bar and all.
check "it keeps above the panel" inside_area "Тригонометрия" 0 0 1024 728
read -r frame < <(frame_of "Тригонометрия")
xdotool key F11
check "F11 shows the page on the whole screen" frame_becomes "Тригонометрия — цял екран" "0 0 1024 768"
xdotool mousemove 1000 700
shot page-full-screen
xdotool key Escape
check "Esc brings it back to its place and size" frame_becomes "Тригонометрия" "$frame"
check "and the whole-screen view is gone" expect_titles panel "Математика" "Тригонометрия"
wmctrl -c "Тригонометрия"
expect_titles panel "Математика"
# Zoomed while full screen, a window comes back sized for the new level inside
# the area, its title bar on screen: the window manager gives the frame back
# only after the window has been placed. The main window has no projector view.
wmctrl -a "Математика"
xdotool key F11
check "F11 shows the main window full screen" frame_becomes "Математика" "0 0 1024 768"
xdotool key ctrl+plus ctrl+plus
sleep 0.5
xdotool key Escape
check "zoomed to 200 % meanwhile, Esc brings it back inside the area" eventually inside_area "Математика" 0 0 1024 728
sleep 0.5
check "and there it stays" inside_area "Математика" 0 0 1024 728

# A panel that appears after start: the window on screen moves in above it,
# and back to its own place when the panel goes.
workarea_is() { xprop -root _NET_WORKAREA | grep -q "= 0, 0, $1"; }
reaches_below() { # title bottom
  local x y w h
  read -r x y w h < <(frame_of "$1")
  [ $((y + h)) -gt "$2" ]
}
xdotool key ctrl+0
main_at_100() { test "$(inner_width "Математика")" = 182; }
check "Ctrl+0 brings the main window back to 100 %" eventually main_at_100
kill "$panel"
wait "$panel" 2>/dev/null || true
check "the panel is gone" eventually workarea_is "1024, 768"
# A zoom step shows the level over the window for a moment, over the fourth
# button: a click at once goes through it to the button.
badge_at() { # x y: a shown window of ours over the point, outside the window manager
  local id
  for id in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
    xwininfo -id "$id" | awk -v px="$1" -v py="$2" '
      /Override Redirect State: yes/ { o = 1 } /Map State: IsViewable/ { v = 1 }
      /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
      /^  Width/ { w = $2 } /^  Height/ { h = $2 }
      END { exit !(o && v && px >= x && px < x + w && py >= y && py < y + h) }' && return 0
  done
  return 1
}
read -r mx my < <(origin_of "$(window_titled "Математика")")
xdotool key ctrl+plus ctrl+0
check "the level shows over the fourth button" eventually badge_at $((mx + 96)) $((my + 40 * 4 + 16))
press 100 4
check "a click at once reaches it: the Stereometry page opens" expect_titles "Математика" "Стереометрия"
check "without a panel it stands at its own place, reaching lower" eventually reaches_below "Стереометрия" 728
"$here/dock_panel.py" bottom 40 &
panel=$!
check "a panel comes" eventually workarea_is "1024, 728"
check "the Stereometry page moves in above it" eventually inside_area "Стереометрия" 0 0 1024 728
kill "$panel"
wait "$panel" 2>/dev/null || true
check "with the panel gone it goes back to its own place" eventually reaches_below "Стереометрия" 728
finish_checks
