#!/usr/bin/env bash
# F11 in every lesson and test window, as a teacher projects a lesson: on a
# projector's 1024 x 768 with a panel along its bottom edge, and on a full-HD
# screen. The lesson covers the whole screen, Alt+Right turns the topic (a
# test's question), and Esc brings the window back to its place and size.
# Screenshots of every view.
#   e2e-projector.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"
here=$(dirname "$0")
source "$here/e2e-lib.sh"
titles=(Алгебра Геометрия Тригонометрия Стереометрия Биноми "Тест алгебра" "Тест геометрия")

project_every_lesson() { # width height
  local button title frame
  for button in 1 2 3 4 5 6 7; do
    title=${titles[$((button - 1))]}
    click_in "Математика" 96 $((40 * button + 16))
    window_titled "$title" >/dev/null
    sleep 0.5
    read -r frame < <(frame_of "$title")
    activate "$title"
    # In a topic browser the list has the focus: the space bar opens a topic.
    [ "$button" -le 2 ] && xdotool key Home Down space && sleep 0.3
    xdotool key F11
    check "$title on the whole ${1}x$2 screen" frame_becomes "$title — цял екран" "0 0 $1 $2"
    # A topic turned, or a test's second question answered.
    [ "$button" -le 2 ] && xdotool key alt+Right
    [ "$button" -ge 6 ] && xdotool key alt+Right 3
    sleep 0.5
    shot "$title-${1}x$2"
    xdotool key Escape
    check "Esc brings $title back to its place and size" frame_becomes "$title" "$frame"
    check "and the whole-screen view is gone" expect_titles "${@:3}" "Математика" "$title"
    wmctrl -c "$title"
  done
}

SCREEN=1024x768x24 start_x_session
"$here/dock_panel.py" bottom 40 &
panel=$!
trap 'kill "$app" "$panel" 2>/dev/null || true; stop_x_session' EXIT
for _ in $(seq 50); do
  xprop -root _NET_WORKAREA | grep -q "= 0, 0, 1024, 728" && break
  sleep 0.1
done
"$program" &
app=$!
window_titled "Математика" >/dev/null
project_every_lesson 1024 768 panel
kill "$app" "$panel"
wait "$app" "$panel" 2>/dev/null || true
stop_x_session

SCREEN=1920x1080x24 start_x_session
trap 'kill "$app" 2>/dev/null || true; stop_x_session' EXIT
"$program" &
app=$!
window_titled "Математика" >/dev/null
project_every_lesson 1920 1080
finish_checks
