#!/usr/bin/env bash
# The program on a screen scaled by 2: windows scale as a whole (twice the
# stored sizes), and screenshots show text and pictures at that scale.
#   e2e-hidpi.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/e2e-lib.sh"
SCREEN=2560x1800x24 start_x_session
trap 'kill "$app" 2>/dev/null || true; stop_x_session' EXIT

QT_SCALE_FACTOR=2 "$program" &
app=$!
main=$(window_titled "Математика")
size() { xwininfo -id "$1" | awk '/^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print w "x" h }'; }
check "the main window is twice its size" test "$(size "$main")" = "364x998"
click_in "Математика" 192 $((2 * (40 * 7 + 16))) # "Тест геометрия"
check "the Geometry test opens" expect_titles "Математика" "Тест геометрия"
check "twice its size" test "$(size "$(window_titled "Тест геометрия")")" = "1766x1242"
sleep 0.5
shot geometry-test-x2
click_in "Математика" 192 $((2 * (40 * 4 + 16))) # "Стереометрия"
check "the Stereometry page opens" expect_titles "Математика" "Стереометрия"
sleep 0.5
shot stereometry-x2
click_in "Математика" 192 $((2 * (40 * 9 + 16))) # "Изход"
check "Изход ends the program" wait_for_exit "$app"
finish_checks
