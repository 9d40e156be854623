#!/usr/bin/env bash
# The real program on a real X server: the main window's buttons pressed by
# mouse and by keyboard, the windows on screen checked after every press, and
# a screenshot of each state saved.
#   e2e-main-window.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/e2e-lib.sh"
start_x_session
trap 'kill "$app" 2>/dev/null || true; stop_x_session' EXIT

captions=("Алгебра" "Геометрия" "Тригонометрия" "Стереометрия" "Биноми" "Тест алгебра" "Тест геометрия" "Form9")

"$program" &
app=$!
main=$(window_titled "Математика")
check "only the main window at start" expect_titles "Математика"
shot start

click_button() { click_in "Математика" 96 $((40 * $1 + 16)); }

for i in 1 2 3 4 5 6 7 8; do
  click_button "$i"
  check "mouse on button $i shows ${captions[i - 1]}" expect_titles "Математика" "${captions[i - 1]}"
  check "and makes it the active window" active_is "${captions[i - 1]}"
  shot "mouse-button-$i"
done

# Pressing the button of the window on screen changes nothing: the main
# window, which the click activated, stays active.
click_button 8
sleep 0.3
check "button 8 again keeps the grades window" expect_titles "Математика" "Form9"
check "button 8 again activates nothing" test "$(xdotool getactivewindow)" = "$main"

# Keyboard: the focus is on button 8 after the click; Tab walks on, round to
# button 1, Space and Enter press, Esc does nothing.
activate Математика
xdotool key Tab
xdotool key Tab
xdotool key space
check "Tab to button 1 (round), Space" expect_titles "Математика" "Алгебра"
activate Математика
xdotool key Tab Tab Tab Tab
xdotool key Return
check "Tab to button 5, Enter" expect_titles "Математика" "Биноми"
shot keyboard-button-5
activate Математика
xdotool key Escape
sleep 0.3
check "Esc does nothing" expect_titles "Математика" "Биноми"

# A minimised content window comes back, active, from its button.
click_button 3
check "Тригонометрия is open" expect_titles "Математика" "Тригонометрия"
within "minimising Тригонометрия" xdotool windowminimize --sync "$(window_titled Тригонометрия)"
check "minimised, Тригонометрия is not active" eventually sh -c '[ "$(xdotool getactivewindow getwindowname)" != Тригонометрия ]'
click_button 3
check "its button restores it" eventually sh -c "xwininfo -id \"$(window_titled Тригонометрия)\" | grep -q IsViewable"
check "and makes it active" active_is "Тригонометрия"
shot minimised-restored
click_button 5

# The title-bar close of a content window only hides it.
wmctrl -c "Биноми"
check "closing a content window hides it" expect_titles "Математика"
check "the program runs on" kill -0 "$app"
click_button 5
check "it opens again" expect_titles "Математика" "Биноми"

# "Изход" ends the program at once while a test is open.
click_button 6
check "the Algebra test is open" expect_titles "Математика" "Тест алгебра"
shot before-exit
click_button 9
check "Изход ends the program" wait_for_exit "$app"
reap "$app"
check "with status 0" test "$status" -eq 0

# Closing the main window from its title bar ends it too, whatever is open.
"$program" &
app=$!
main=$(window_titled "Математика")
click_button 2
check "the Geometry window is open" expect_titles "Математика" "Геометрия"
wmctrl -c "Математика"
check "closing the main window ends the program" wait_for_exit "$app"

finish_checks
