#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each for a bounded time on a copy of
# its seed corpus. Fails on any crash, hang, leak or sanitizer report; what
# was found is kept in build/fuzz/artifacts.
#   scripts/fuzz.sh [SECONDS_EACH]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMATEMATIKA_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build/fuzz
mkdir -p build/fuzz/artifacts
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp
status=0
# Definitions up to past the loader's limit of controls; pictures and formula
# drawings well past their largest seeds.
declare -A longest=([definition]=131072 [formula]=16384 [jpeg]=16384)
for fuzzer in definition formula jpeg; do
  corpus=$(mktemp -d)
  cp fuzz/corpus/"$fuzzer"/* "$corpus"/
  dictionary=()
  [ -f "fuzz/$fuzzer.dict" ] && dictionary=(-dict="fuzz/$fuzzer.dict")
  log=build/fuzz/artifacts/$fuzzer.log
  if build/fuzz/fuzz/fuzz_"$fuzzer" "${dictionary[@]}" -max_len="${longest[$fuzzer]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix=build/fuzz/artifacts/"$fuzzer"- "$corpus" >"$log" 2>&1; then
    echo "fuzz $fuzzer: $(grep -E '^Done [0-9]+ runs' "$log")"
  else
    echo "fuzz $fuzzer FAILED; see $log:"
    grep -E 'ERROR|SUMMARY|Test unit written' "$log" || tail -20 "$log"
    status=1
  fi
  rm -rf "$corpus"
done
exit $status
