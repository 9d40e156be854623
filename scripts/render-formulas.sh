#!/usr/bin/env bash
# Typesets the formulas of the lessons, pages and questions (TeX between
# dollars) to the SVGs the program embeds, with MathJax on node. The SVGs are
# committed, so a build needs neither node nor MathJax; run this after editing
# a formula.
#   scripts/render-formulas.sh                  render every formula
#   scripts/render-formulas.sh --check          fail unless every rendering is current
#   scripts/render-formulas.sh --preview FILE…  print the formulas of these files and
#                                               their linear forms
set -euo pipefail
cd "$(dirname "$0")/.."
command -v node >/dev/null || {
  echo "render-formulas: node is missing (apt-get install nodejs npm)" >&2
  exit 1
}
if [ ! -d scripts/formulas/node_modules/mathjax-full ]; then
  (cd scripts/formulas && npm ci --no-audit --no-fund --loglevel=error)
fi
exec node scripts/formulas/render.cjs content "$@"
