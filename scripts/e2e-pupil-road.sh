#!/usr/bin/env bash
# A pupil's road through the real program: take both tests by mouse, have
# them graded, read the results from the grades window's fields.
#   e2e-pupil-road.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/e2e-lib.sh"
start_x_session
trap 'kill "$app" 2>/dev/null || true; stop_x_session' EXIT

menu_bar=19
# Question frames (left top width height) of each test, as laid out.
algebra_groups=("16 16 505 33" "16 56 505 33" "16 96 505 33" "16 136 505 33" "16 176 505 33" "16 216 561 33"
  "16 256 577 33" "16 296 617 33" "16 336 705 49" "8 400 505 33")
geometry_groups=("16 16 793 33" "16 56 505 33" "16 96 505 33" "8 216 769 33" "16 284 505 33" "8 348 857 33"
  "8 456 641 33" "32 536 425 33")

# Clicks option `option` of a question: four equal columns below the caption.
choose() { # title "left top width height" option
  local left top width height
  read -r left top width height <<<"$2"
  local column=$(((width - 10) / 4))
  local row_top=14
  click_in "$1" $((left + 8 + column * $3 + 6)) $((menu_bar + top + row_top + (height - row_top - 2) / 2))
}

"$program" &
app=$!
window_titled "Математика" >/dev/null
click_in "Математика" 96 256 # "Тест Алгебра"
check "the Algebra test opens" expect_titles "Математика" "Тест алгебра"

# Every Algebra question answered, two of them wrong (the fourth and the last).
algebra_answers=(1 3 1 2 2 1 0 2 1 0)
for i in "${!algebra_answers[@]}"; do
  choose "Тест алгебра" "${algebra_groups[i]}" "${algebra_answers[i]}"
done
shot algebra-answered

click_in "Математика" 96 336 # "Оценки"
check "the grades window replaces the test" expect_titles "Математика" "Form9"
click_in "Form9" 128 104 # "Оценка:Тест алгебра"
check "eight right" test "$(read_field Form9 124 162)" = "8verni otgovora"
check "grade 6" test "$(read_field Form9 124 186)" = "6"
shot algebra-graded

# The graded test shows its review: each answer marked, the right option
# shown, a worked solution under each question; at 200 % too.
click_in "Form9" 117 236 # "Тест алгебра"
check "the Algebra test opens with its review" expect_titles "Математика" "Тест алгебра"
sleep 0.3
shot algebra-review
xdotool key ctrl+plus ctrl+plus ctrl+plus ctrl+plus
sleep 0.5
shot algebra-review-200
xdotool key ctrl+0
sleep 0.3
click_in "Тест алгебра" 100 9 # "test geometriq"

# The Geometry test from the Algebra test's menu: six right, two wrong.
check "the Geometry test opens" expect_titles "Математика" "Тест геометрия"
geometry_answers=(3 1 2 2 0 3 0 1)
for i in "${!geometry_answers[@]}"; do
  choose "Тест геометрия" "${geometry_groups[i]}" "${geometry_answers[i]}"
done
shot geometry-answered
click_in "Математика" 96 336
click_in "Form9" 344 104 # "Оценка:Тест геометрия"
check "six right" test "$(read_field Form9 340 154)" = "6verni otgovora"
check "grade 5" test "$(read_field Form9 340 186)" = "5"
check "the Algebra result stays" test "$(read_field Form9 124 162)" = "8verni otgovora"
shot geometry-graded

# The graded test shows its review: each answer marked, the right option
# shown, a worked solution under each question; at 200 % too.
click_in "Form9" 329 236 # "Тест Геометрия"
check "the Geometry test opens with its review" expect_titles "Математика" "Тест геометрия"
sleep 0.3
shot geometry-review
xdotool key ctrl+plus ctrl+plus ctrl+plus ctrl+plus
sleep 0.5
shot geometry-review-200
xdotool key ctrl+0
sleep 0.3
# The keyboard follows the last question's link, from its options, to the
# lesson it rests on.
xdotool key Tab Return
check "the solution's link opens the Geometry lessons" expect_titles "Математика" "Геометрия"
sleep 0.3
shot review-link-lesson
click_in "Математика" 96 336 # "Оценки"

# Cleared with "iz4isti", the Algebra test is incomplete: no grade stands beside it.
click_in "Form9" 117 236 # "Тест алгебра"
check "the Algebra test opens again" expect_titles "Математика" "Тест алгебра"
click_in "Тест алгебра" 20 9 # "iz4isti"
click_in "Математика" 96 336
click_in "Form9" 128 104
sleep 0.3
# Before any field is clicked: the count field shows its text's first letter.
shot incomplete-count-start
check "incomplete after clearing" test "$(read_field Form9 124 162)" = "Ne ste popylnili celiqt test"
check "the earlier grade is gone" test "$(read_field_or_empty Form9 124 186)" = ""
check "the Geometry grade stays" test "$(read_field Form9 340 186)" = "5"
shot incomplete

click_in "Математика" 96 376 # "Изход"
check "Изход ends the program" wait_for_exit "$app"
finish_checks
