#!/usr/bin/env bash
# The formula renderer refuses what it cannot typeset and renderings that are
# out of date, naming file and line: checked on a small content folder of its own.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
render() { node "$root/scripts/formulas/render.cjs" "$@"; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
expect() { # name, wanted exit status, wanted text in the output, command...
  local name=$1 status=$2 text=$3 output got=0
  shift 3
  output=$("$@" 2>&1) || got=$?
  if [ "$got" -eq "$status" ] && grep -qF -- "$text" <<<"$output"; then
    echo "ok: $name"
  else
    echo "not ok: $name (exit $got): $output"
    failures=$((failures + 1))
  fi
}

mkdir -p "$work/good/Form1" "$work/bad/Form1" "$work/open/Form1" "$work/signs/Form1"
printf 'Заглавие\nКвадрат: $x^2$ и $$\\frac{a}{b}$$.\n' >"$work/good/Form1/Memo1.txt"
printf '{"caption": "Степента $(1 + 2a)^3$"}\n' >"$work/good/Form1.json"
printf 'Заглавие\nтекст\nГрешка: $\\fraq{a}{b}$\n' >"$work/bad/Form1/Memo1.txt"
printf 'Цена 5 $ на брой\n' >"$work/open/Form1/Memo1.txt"
printf 'Границата $+\\infty$, ъгълът $\\sphericalangle ABC$ и $x_1^{n_1}$.\n' >"$work/signs/Form1/Memo1.txt"

expect "renders every formula" 0 "3 formulas" render "$work/good"
expect "its renderings are current" 0 "every rendering current" render "$work/good" --check
expect "a rendering carries the linear form" 0 "x²" cat "$work"/good/formulas/*.svg
render "$work/signs" >/dev/null
expect "+∞ copies as one sign" 0 "<desc>+∞</desc>" cat "$work"/signs/formulas/*.svg
expect "an angle copies with its sign" 0 "<desc>∢ABC</desc>" cat "$work"/signs/formulas/*.svg
expect "an index inside a power is raised with it" 0 "<desc>x₁ⁿ¹</desc>" cat "$work"/signs/formulas/*.svg
expect "an unknown command names file, line and the engine's message" 1 \
  "Form1/Memo1.txt:3: \$\\fraq{a}{b}\$: Undefined control sequence \\fraq" render "$work/bad"
expect "a dollar left open names its line" 1 "Form1/Memo1.txt:1: a dollar sign opens no formula" render "$work/open"
sed -i 's/x^2/x^3/' "$work/good/Form1/Memo1.txt"
expect "an edited source without its rendering fails the check" 1 ": missing" render "$work/good" --check
expect "and so does the rendering it left behind" 1 "no source uses it" render "$work/good" --check
render "$work/good" >/dev/null
expect "rendering again makes it current" 0 "every rendering current" render "$work/good" --check

echo "$((11 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
