#!/usr/bin/env bash
# Counts, under callgrind, the instructions from exec to the main window's
# first paint of the bare Qt window and of the program built in BUILD, on a
# fresh X session; prints "bare N" and "program N".
#   bench/count-startup.sh BUILD
set -euo pipefail
build=$1
cd "$(dirname "$0")/.."
source scripts/e2e-lib.sh
start_x_session
out=$(mktemp -d)
trap 'stop_x_session; rm -rf "$out"' EXIT

# The instructions the started process itself executed (not its helpers').
count() { # name program
  valgrind --tool=callgrind --callgrind-out-file="$out/$1.%p" "$2" >/dev/null 2>"$out/$1.log"
  local pid
  pid=$(awk '/Command:/ { gsub(/=/, "", $1); print $1; exit }' "$out/$1.log")
  awk -v pid="$pid" '$1 == "==" pid "==" && /Collected/ { print $NF }' "$out/$1.log"
}
echo "bare $(count bare "$build/bench/bench_minimal_qt")"
echo "program $(count program "$build/bench/bench_startup_probe")"
