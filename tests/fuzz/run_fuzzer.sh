#!/bin/sh
# Runs one fuzz target: run_fuzzer.sh FUZZER CORPUS CRASHES SEEDS...
# For $TAVRILO_FUZZ_SECONDS seconds on CORPUS and the seeds, keeping what it finds in CORPUS; unset, a
# smoke run of 3 seconds on the seeds alone, in a corpus folder of its own that goes with it.
fuzzer=$1
corpus=$2
crashes=$3
shift 3
if [ -z "$TAVRILO_FUZZ_SECONDS" ]; then
    corpus=$(mktemp -d)
    trap 'rm -rf "$corpus"' EXIT
fi
"$fuzzer" -max_total_time="${TAVRILO_FUZZ_SECONDS:-3}" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$crashes" "$corpus" "$@"
