#!/usr/bin/env bash
# Builds the benchmarks and prints the start-up, window-opening, picture and zoom
# figures as Markdown, with hyperfine's whole-run times as a cross-check.
#   bench/run.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh bench
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMATEMATIKA_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build/bench >/dev/null
# A bare X server: no window manager, no reset between runs.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
read -r display <"$fifo"
rm -f "$fifo"
export DISPLAY=":$display"
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
python3 bench/measure.py build/bench "${1:-40}"
echo
echo "## Whole run, exec to exit after the first paint (hyperfine)"
echo
hyperfine --warmup 3 --runs 30 --style basic -N \
  -n "bare Qt window" build/bench/bench/bench_minimal_qt \
  -n "Математика" build/bench/bench/bench_startup_probe 2>/dev/null | grep -E 'Time|±|faster' || true
echo
echo "## Paper: a whole run that writes a PDF, without windows (hyperfine)"
echo
paper=$(mktemp -d)
hyperfine --warmup 2 --runs 10 --style basic -N \
  -n "the quadratic equation's lesson" "build/bench/matematika --export-pdf $paper/lesson.pdf --lesson 'Квадратни уравнения'" \
  -n "the Stereometry page (8 pages)" "build/bench/matematika --export-pdf $paper/page.pdf --lesson Стереометрия" \
  -n "the Algebra test with its key" "build/bench/matematika --export-pdf $paper/test.pdf --test algebra" \
  2>/dev/null | grep -E 'Time|±' || true
rm -rf "$paper"
