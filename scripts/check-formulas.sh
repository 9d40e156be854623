#!/usr/bin/env bash
# Checks every formula of the lessons, pages and test questions by machine,
# against its classification in the .checks table beside its text, and plants
# faults in each checked formula to show the check rejects them.
#   scripts/check-formulas.sh               check; exits non-zero on any failure
#   scripts/check-formulas.sh FILE…         check only these texts (content/Form2/Memo5.txt, or
#                                           their .checks tables), with their planted faults, in
#                                           seconds; the record of rejected faults is compared
#                                           for these texts only; exits non-zero on any failure
# Planted faults rejected print as one line a run and one a kind of fault; one that passes
# prints in full.
#   scripts/check-formulas.sh --draft FILE  rows for the formulas of FILE that have none, each
#                                           checked before it is offered: from what the page says
#                                           around it (a case "Ако $D = 0$" with its roots, a root of
#                                           the page's equation, a given value, a value in words),
#                                           else name, solves, identity, example, or an equation
#                                           with the solutions its solver finds
#   scripts/check-formulas.sh --fix         the bookkeeping after an edit: rows follow their formulas
#                                           to new lines, the record forgets the faults of formulas
#                                           gone, the list in docs/ is rewritten, formulas typeset
#   scripts/check-formulas.sh --renumber    follow formulas that moved to other lines (only)
#   scripts/check-formulas.sh --write-list  rewrite docs/unchecked-formulas.md
#   scripts/check-formulas.sh --write-record  rewrite the record of the planted faults rejected
set -euo pipefail
# the texts named as the caller sees them, before moving to the project's folder
args=()
for arg in "$@"; do
  if [[ "$arg" != -* && -e "$arg" ]]; then args+=("$(realpath -- "$arg")"); else args+=("$arg"); fi
done
set -- ${args[@]+"${args[@]}"}
cd "$(dirname "$0")/.."
# Debian's SymPy, for the system's python3 (not any other interpreter on PATH)
if ! /usr/bin/python3 -c 'import sympy' 2>/dev/null; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends python3-sympy >/dev/null
fi
if [ "$#" -eq 0 ]; then
  # the checker's own tests first: what it reads, and a false formula of each kind rejected
  (cd scripts/checker && /usr/bin/python3 -B -m unittest -q test_checker test_pictures test_rules test_guards test_premises test_editing)
fi
exec /usr/bin/python3 -B scripts/checker/check_formulas.py "$@"
