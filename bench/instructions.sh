#!/usr/bin/env bash
# Start-up counted in instructions under callgrind: exec to the main window's
# first paint, for the bare Qt window and the program, with today's content
# and with every text ten times over. Counts do not depend on what else the
# machine is doing, so they compare runs on a busy machine, where bench/run.sh's
# times do not.
#   bench/instructions.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh bench
build() { # folder [cmake options]
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMATEMATIKA_BENCH=ON -DBUILD_TESTING=OFF "${@:2}" >/dev/null
  cmake --build "$1" >/dev/null
}
build build/bench
python3 bench/tenfold-content.py content build/bench-tenfold-content/content
build build/bench-tenfold -DMATEMATIKA_CONTENT_DIR="$PWD/build/bench-tenfold-content/content"

today=$(bench/count-startup.sh build/bench)
tenfold=$(bench/count-startup.sh build/bench-tenfold)
bare=$(awk '$1 == "bare" { print $2 }' <<<"$today")
ours=$(awk '$1 == "program" { print $2 }' <<<"$today")
ours10=$(awk '$1 == "program" { print $2 }' <<<"$tenfold")
echo "| start-up, exec to first paint | instructions | ratio to the bare window |"
echo "|---|---|---|"
printf '| bare Qt window, nine buttons | %s | 1.00 |\n' "$bare"
awk -v a="$bare" -v b="$ours" 'BEGIN { printf "| Математика | %s | %.3f |\n", b, b / a }'
awk -v a="$bare" -v b="$ours10" 'BEGIN { printf "| Математика, every text ten times over | %s | %.3f |\n", b, b / a }'
