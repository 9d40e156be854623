#!/usr/bin/env bash
# The topic browsers and reference pages in the real program: topics chosen
# by mouse, a note typed into a lesson, the window closed and opened again,
# and a screenshot of each window with a long lesson open and of a pane's
# right-click menu.
#   e2e-browsers.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/e2e-lib.sh"
start_x_session
trap 'kill "$app" 2>/dev/null || true; stop_x_session' EXIT

# Topic k of a list at (8, 24) of 201 x 385 with n topics, below a menu bar of
# `bar` pixels: options spread evenly under the caption.
topic() { # title n k bar
  local row=$(((385 - 16) / $2))
  click_in "$1" 22 $(($4 + 24 + 14 + $3 * row + row / 2))
}
first_line() { # title
  click_in "$1" 400 200
  xdotool key ctrl+Home ctrl+shift+End ctrl+c
  sleep 0.2
  xclip -o -selection clipboard | head -1
}

"$program" &
app=$!
window_titled "Математика" >/dev/null

click_in "Математика" 96 56 # "Алгебра"
check "the Algebra window opens" expect_titles "Математика" "Алгебра"
topic "Алгебра" 10 9 19
sleep 0.3
shot algebra-derivatives
check "derivatives pane shown" test "$(first_line Алгебра)" = "Формули за първата производна на функция"
topic "Алгебра" 10 1 19
click_in "Алгебра" 300 60
sleep 0.2
xdotool key ctrl+Home
xdotool type --delay 30 "Note: "
sleep 0.2
wmctrl -c "Алгебра"
check "closed from its title bar" expect_titles "Математика"
click_in "Математика" 96 56
check "opened again" expect_titles "Математика" "Алгебра"
note=$(first_line Алгебра)
check "the typed note is still there ($note)" test "$note" = "Note: Рационални изрази"
click_in "Алгебра" 22 9 # "Clear"
sleep 0.3
shot algebra-cleared

click_in "Математика" 96 96 # "Геометрия"
check "the Geometry window opens" expect_titles "Математика" "Геометрия"
topic "Геометрия" 9 8 0
sleep 0.3
shot geometry-sine-law
check "sine law pane shown" test "$(first_line Геометрия)" = "Синусова теорема"
topic "Геометрия" 9 6 0
sleep 0.3
shot geometry-remarkable-points
# The pane's right-click menu, Qt's own, reads Bulgarian.
read -r x y < <(origin_of "$(window_titled Геометрия)")
xdotool mousemove $((x + 400)) $((y + 200)) click 3
sleep 0.5
shot geometry-pane-menu
xdotool key Escape

for page in 3 4 5; do
  click_in "Математика" 96 $((40 * page + 16))
  sleep 0.3
  shot "page-$page"
done
check "the Binomials page is open" expect_titles "Математика" "Биноми"

click_in "Математика" 96 376 # "Изход"
check "Изход ends the program" wait_for_exit "$app"
finish_checks
