#!/usr/bin/env bash
# Two builds of tavrilo side by side on the same headless run: the CPU time (user + system) per frame of
# `run --headless --seconds 600 --input tests/e2e/swing.json`, less the start-up (the same run for one
# frame), best of RUNS runs of each, the two binaries taking turns. The store sits on a RAM disk where
# there is one, so that the autosave's disk flush does not count.
#   usage: bench/compare-frame-cost.sh OLD_TAVRILO NEW_TAVRILO [RUNS]
set -euo pipefail

old=$1
new=$2
runs=${3:-5}
repo=$(cd "$(dirname "$0")/.." && pwd)
base=/dev/shm
[ -d "$base" ] || base=${TMPDIR:-/tmp}
work=$(mktemp -d "$base/tavrilo-compare.XXXXXX")
trap 'rm -rf "$work"' EXIT

# CPU seconds of one run of binary with the given length arguments.
cpu_seconds() {
    local binary=$1
    shift
    rm -rf "$work/data"
    local TIMEFORMAT='%3U %3S'
    local times
    times=$({ time "$binary" run --headless "$@" --input "$repo/tests/e2e/swing.json" \
        --content-dir "$repo/content" --data-dir "$work/data" > /dev/null 2>&1; } 2>&1)
    echo "$times" | awk '{ print $1 + $2 }'
}

best() {
    sort -g | head -n 1
}

frames=36000
declare -A long short
for ((i = 0; i < runs; ++i)); do
    for binary in "$old" "$new"; do
        long[$binary]+="$(cpu_seconds "$binary" --seconds 600)"$'\n'
        short[$binary]+="$(cpu_seconds "$binary" --frames 1)"$'\n'
    done
done

per_frame() {
    local binary=$1
    local l s
    l=$(printf '%s' "${long[$binary]}" | best)
    s=$(printf '%s' "${short[$binary]}" | best)
    awk -v l="$l" -v s="$s" -v f="$frames" 'BEGIN { printf "%.2f", (l - s) / (f - 1) * 1e6 }'
}

old_us=$(per_frame "$old")
new_us=$(per_frame "$new")
echo "old: $old_us us per frame ($old)"
echo "new: $new_us us per frame ($new)"
awk -v o="$old_us" -v n="$new_us" 'BEGIN { printf "new / old: %.2f\n", n / o }'
