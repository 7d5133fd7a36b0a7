#!/usr/bin/env bash
# Builds the fuzz targets (clang and libFuzzer, with the address and undefined-behaviour sanitizers) and
# runs each for SECONDS (default 60) on its corpus: the seeds from the shipped files and what earlier runs
# found (build/fuzz/fuzz-corpus/<target>/). A crashing input is kept in build/fuzz/fuzz-crashes/<target>/
# and fails the run; keep it in tests/fuzz/regressions/<target>/ with a test of the fix beside the code.
#   scripts/fuzz.sh [SECONDS] [TARGET...]   targets: content save_document input_script (default: all)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
[[ $# -gt 0 ]] && shift
pattern="^fuzz\\."
if [[ $# -gt 0 ]]; then
    pattern="^fuzz\\.($(IFS='|'; echo "$*"))(\\.regressions)?\$"
fi

scripts/install-deps.sh
cmake --preset fuzz
cmake --build --preset fuzz
TAVRILO_FUZZ_SECONDS="$seconds" ctest --preset fuzz -R "$pattern" -j 1 --timeout $((seconds + 120)) --verbose
