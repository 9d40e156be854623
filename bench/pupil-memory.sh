#!/usr/bin/env bash
# The random pupil's memory over a long run (seed 3000000000 by default):
# resident and heap in use every 10 000 actions, each taken with the program
# back in its start state and freed pages handed back; their trend, range and
# the least each half of the span holds from 30 000 actions on; the peak.
#   bench/pupil-memory.sh BUILD [ACTIONS] [SEED]
# BUILD is a test build (scripts/test.sh makes build/test).
set -euo pipefail
build=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
MATEMATIKA_RANDOM_SEED=${3:-3000000000} MATEMATIKA_RANDOM_ACTIONS=${2:-300000} MATEMATIKA_RANDOM_MEMORY_EVERY=10000 \
  QT_QPA_PLATFORM=offscreen /usr/bin/time -v "$build/autotests/tst_random_pupil" >"$log" 2>&1 ||
  { tail -n 30 "$log" >&2; exit 1; }
python3 "$(dirname "$0")/pupil-memory.py" <"$log"
