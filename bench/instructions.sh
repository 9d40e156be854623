#!/usr/bin/env bash
# Start-up counted in instructions under callgrind: exec to the main window's
# first paint, for the bare Qt window and the program. Counts do not depend on
# what else the machine is doing, so they compare runs on a busy machine, where
# bench/run.sh's times do not.
#   bench/instructions.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh bench
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMATEMATIKA_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build/bench >/dev/null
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
bare=$(count bare build/bench/bench/bench_minimal_qt)
program=$(count program build/bench/bench/bench_startup_probe)
echo "| start-up, exec to first paint | instructions |"
echo "|---|---|"
printf '| bare Qt window, nine buttons | %s |\n' "$bare"
printf '| Математика | %s |\n' "$program"
awk -v a="$bare" -v b="$program" 'BEGIN { printf "| ratio | %.2f |\n", b / a }'
