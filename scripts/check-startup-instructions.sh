#!/usr/bin/env bash
# Fails when start-up, counted in instructions to the main window's first
# paint, costs more than LIMIT times the bare Qt window's. Instructions do not
# depend on the machine's load, so a busy machine cannot make this fail.
#   scripts/check-startup-instructions.sh BUILD LIMIT
set -euo pipefail
build=$1
limit=$2
if ! command -v valgrind >/dev/null; then
  echo "skipped: valgrind is not installed (scripts/setup.sh test installs it)"
  exit 77
fi
counts=$("$(dirname "$0")/../bench/count-startup.sh" "$build")
bare=$(awk '$1 == "bare" { print $2 }' <<<"$counts")
program=$(awk '$1 == "program" { print $2 }' <<<"$counts")
echo "bare Qt window: $bare instructions; Математика: $program"
awk -v a="$bare" -v b="$program" -v limit="$limit" 'BEGIN {
  if (a == "" || b == "" || a == 0) { print "no count"; exit 1 }
  printf "ratio %.3f, limit %s\n", b / a, limit
  exit b / a > limit
}'
