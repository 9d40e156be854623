#!/usr/bin/env bash
# Counts, under callgrind, the instructions of each window's first and later
# opening (button press to the window's first paint) and of each Algebra
# topic switch (to the lesson pane's first paint), on a fresh X session.
#   bench/count-openings.sh BUILD [open|open-at-once]
# "open" presses the first button once every window has been read ahead;
# "open-at-once" presses it at once after the first paint, so that a first
# opening reads and lays out its window.
set -euo pipefail
build=$1
mode=${2:-open}
cd "$(dirname "$0")/.."
source scripts/e2e-lib.sh
start_x_session
out=$(mktemp -d)
trap 'stop_x_session; rm -rf "$out"' EXIT
valgrind --tool=callgrind --collect-atstart=yes --separate-threads=yes --callgrind-out-file="$out/steps" \
  "$build/bench/bench_startup_probe" "$mode" >/dev/null 2>"$out/log"
# Each step's counts are dumped in a file of their own, named in its header;
# the main thread's alone: the toolkit's helper threads (smooth scaling) are
# counted only at exit.
for dump in "$out"/steps.*-01; do
  awk '/^desc: Trigger: Client Request: / { sub(/^desc: Trigger: Client Request: /, ""); step = $0 }
       /^summary:/ { print step "\t" $2 }' "$dump"
done | sort -V
