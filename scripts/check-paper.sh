#!/usr/bin/env bash
# What the program puts on paper, read back with the PDF tools as a reader's
# program reads it: the quadratic equation's lesson, the law of sines, the
# Stereometry page and the Algebra test with its key, made from the command
# line without a display. The text can be searched and copied, formulas in
# their linear form; the faces are embedded; formulas are vector paths; the key
# starts on a page of its own. Each PDF's pages are rendered to OUT_DIR.
#   check-paper.sh PROGRAM OUT_DIR
set -euo pipefail
program=$1
out=$2
shots=$out
source "$(dirname "$0")/e2e-lib.sh"
rm -rf "$out"
mkdir -p "$out"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

export_pdf() { # name what...
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --export-pdf "$out/$1.pdf" "${@:2}" >/dev/null
}
text_of() { pdftotext -enc UTF-8 "${@:2}" "$out/$1.pdf" -; }
has_text() { text_of "$1" | grep -F -- "$2" >/dev/null || { echo "$1.pdf lacks \"$2\"" >&2; return 1; }; }
# Every face the PDF uses is embedded in it.
faces_embedded() {
  local fonts
  fonts=$(pdffonts "$out/$1.pdf" | tail -n +3)
  [ -n "$fonts" ] && awk '$(NF-4) != "yes" { bad = 1 } END { exit bad }' <<<"$fonts" ||
    { echo "$1.pdf: $fonts" >&2; return 1; }
}
images_in() { pdfimages -list "$out/$1.pdf" | tail -n +3 | wc -l; }
page_count() { pdfinfo "$out/$1.pdf" | awk '/^Pages:/ { print $2 }'; }
# The first page whose text holds these words.
page_with() { # name words
  local page
  for page in $(seq "$(page_count "$1")"); do
    text_of "$1" -f "$page" -l "$page" | grep -F -- "$2" >/dev/null && { echo "$page"; return 0; }
  done
  return 1
}

check "the quadratic equation's lesson is exported" export_pdf quadratic-equation --lesson "Квадратни уравнения"
check "the law of sines is exported" export_pdf law-of-sines --lesson "Синусова и косинусова теорема"
check "the Stereometry page is exported" export_pdf stereometry --lesson "Стереометрия"
check "the Algebra test is exported" export_pdf algebra-test --test algebra

check "the lesson's title is its text" has_text quadratic-equation "Квадратни уравнения"
check "the root formula reads as copying the screen gives it" has_text quadratic-equation "x₁,₂ = (−b ± √D)/(2a)"
check "the discriminant too" has_text quadratic-equation "D = b² − 4ac"
check "a sentence reads whole" has_text quadratic-equation "уравнението няма реални корени"
check "the law of sines' figure is described" has_text law-of-sines "2R"
check "the Stereometry page's heading" has_text stereometry "Пирамида"
check "the lesson's title is in its metadata" sh -c "pdfinfo '$out/quadratic-equation.pdf' | grep -q '^Title: *Квадратни уравнения$'"
check "its subject and language too" sh -c "pdfinfo -meta '$out/quadratic-equation.pdf' | grep -q 'Урок по математика: Алгебра'"
for name in quadratic-equation law-of-sines stereometry algebra-test; do
  check "$name.pdf embeds every face it uses" faces_embedded "$name"
done
check "the quadratic equation's formulas are vectors: no picture in it" test "$(images_in quadratic-equation)" -eq 0
check "the paper has a line for the pupil's name" has_text algebra-test "Име:"
check "and every question with its options" has_text algebra-test "10. "
key=$(page_with algebra-test "Ключ с решенията" || echo 0)
check "the key starts on a page of its own, after the questions (page $key)" test "$key" -gt 1
check "the key's page begins with it" test "$(text_of algebra-test -f "$key" -l "$key" | grep -m1 .)" = \
  "Ключ с решенията: Тест алгебра"
check "the last question stands before it" test "$(page_with algebra-test "10. Нормалният вид")" -lt "$key"
check "the key names each right option and the worked solution" has_text algebra-test "1. б) 98,700"
check "with the lesson it rests on" has_text algebra-test "Урок: "
for name in quadratic-equation law-of-sines stereometry algebra-test; do
  pdftoppm -r 60 -png "$out/$name.pdf" "$out/$name"
done
finish_checks
