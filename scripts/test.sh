#!/usr/bin/env bash
# Installs what is missing, checks that every formula's rendering is current,
# builds, and runs every test: the unit and
# behaviour tests, the end-to-end tests and a leak check under valgrind on the
# release build; the unit tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer; then a minute of fuzzing for each fuzzer.
# Exits non-zero if any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
jobs=$(nproc)

# Includes run one way between the form layer's rooms (and the check names
# each wrong one it is planted with).
(cd scripts/includes && python3 -B -m unittest -q test_check_includes)
# What only glibc or Unix has stands only in files only the Unix build
# compiles, and every source file the Windows build lists exists.
(cd scripts/portability && python3 -B -m unittest -q test_check_portability)

# Every formula's embedded rendering is what MathJax makes of its source now,
# and the renderer refuses what it cannot typeset.
scripts/render-formulas.sh --check
scripts/test-render-formulas.sh
# Every formula checked by machine against its classification, with faults
# planted in each.
scripts/check-formulas.sh

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/test -j "$jobs"
(cd build/test && ctest --output-on-failure -j "$jobs")

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMATEMATIKA_SANITIZE=ON >/dev/null
cmake --build build/sanitize -j "$jobs"
# The random pupil takes fewer actions here: unoptimised and instrumented, its
# zoom steps' relayouts make 100 000 take over ten minutes.
(cd build/sanitize && MATEMATIKA_RANDOM_ACTIONS=40000 ctest --output-on-failure -L unit -j "$jobs")

scripts/fuzz.sh 60
echo "every test passed; screenshots in build/test/screenshots"
