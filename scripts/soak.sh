#!/usr/bin/env bash
# The soak test: the autoplay bot plays the game under the address and undefined-behaviour sanitizers
# (the asan build) for MINUTES of game time, in four new games of growing length (a tenth, two, three and
# four tenths of the time), each from a fresh data folder. It fails on
#   - any sanitizer report or a run that does not end well;
#   - a group or pool that grows without bound: members at the end of a game (the summary's "groups" and
#     "pools") that rise from game to game, at least doubling from the first to the last;
#   - resident memory that keeps growing: the peak of each game above the one before, the last more than
#     a tenth (and 16 MiB) above the first, or, within the longest game, its last quarter's mean more than
#     a tenth (and 16 MiB) above its second quarter's.
# It prints each game's wall time, peak resident memory and largest pool, then PASS or the failures.
#   scripts/soak.sh MINUTES      (not part of the test command; builds build/asan's tavrilo first)
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -ne 1 || ! "$1" =~ ^[0-9]+([.][0-9]+)?$ ]]; then
    echo "usage: scripts/soak.sh MINUTES   (minutes of game time, a number above 0)" >&2
    exit 2
fi
minutes="$1"

cmake --preset asan >/dev/null
cmake --build --preset asan --target tavrilo
tavrilo=build/asan/app/tavrilo

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrilo-soak.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A smaller quarantine than the default 256 MiB, so that freed blocks waiting in it do not read as growth.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:quarantine_size_mb=32"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# Prints "<section>/<name> <count>" for every entry of the summary's top-level "groups" and "pools".
members() {
    awk '/^  "(groups|pools)": \{/ { section = substr($1, 2, length($1) - 3); next }
         /^  \}/ { section = "" }
         section != "" && /^    "/ { name = $1; gsub(/[":]/, "", name); count = $2; gsub(/,/, "", count);
                                      print section "/" name, count }' "$1"
}

# Samples the resident memory (KiB) of pid every half second into file until it ends.
sample_rss() {
    local pid=$1 file=$2
    while kill -0 "$pid" 2>/dev/null; do
        awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null >>"$file" || true
        sleep 0.5
    done
}

failures=()
peaks=()
tenth=$(awk -v m="$minutes" 'BEGIN { printf "%.3f", m * 60 / 10 }')
for game in 1 2 3 4; do
    seconds=$(awk -v t="$tenth" -v g="$game" 'BEGIN { printf "%.3f", t * g }')
    dir="$work/game$game"
    mkdir -p "$dir"
    start=$(date +%s.%N)
    "$tavrilo" run --headless --autoplay --seconds "$seconds" --seed "$game" --data-dir "$dir/data" \
        --summary-json "$dir/summary.json" >"$dir/out.txt" 2>"$dir/err.txt" &
    pid=$!
    sample_rss "$pid" "$dir/rss.txt" &
    sampler=$!
    status=0
    wait "$pid" || status=$?
    wait "$sampler" || true
    wall=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')

    if [[ $status -ne 0 ]] || grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$dir/err.txt"; then
        failures+=("game $game: exit $status or a sanitizer report:")
        failures+=("$(grep -m 5 -E "ERROR|runtime error|SUMMARY" "$dir/err.txt" || tail -n 5 "$dir/err.txt")")
        peaks+=(0)
        continue
    fi
    members "$dir/summary.json" >"$dir/members.txt"
    peak=$(sort -n "$dir/rss.txt" | tail -n 1)
    peaks+=("${peak:-0}")
    largest=$(grep '^pools/' "$dir/members.txt" | sort -k2,2n | tail -n 1 || true)
    echo "game $game: ${seconds} s of game time in ${wall} s, peak resident $(( ${peak:-0} / 1024 )) MiB," \
        "largest pool ${largest:-none}"
done

# Groups and pools that rise in every game and at least double from the first to the last.
if [[ ${#failures[@]} -eq 0 ]]; then
    growing=$(cat "$work"/game{1,2,3,4}/members.txt | awk '
        { values[$1] = values[$1] " " $2; seen[$1]++ }
        END { for (name in values) {
                  if (seen[name] != 4) continue
                  n = split(values[name], v, " ")
                  rising = 1
                  for (i = 2; i <= n; i++) if (v[i] + 0 <= v[i - 1] + 0) rising = 0
                  if (rising && v[n] + 0 >= 2 * (v[1] + 0) && v[n] - v[1] >= 4) print name ":" values[name]
              } }' | sort)
    if [[ -n "$growing" ]]; then
        failures+=("members that keep growing from game to game:" "$growing")
    fi

    mib=16384
    if (( peaks[1] > peaks[0] && peaks[2] > peaks[1] && peaks[3] > peaks[2] &&
          peaks[3] > peaks[0] + peaks[0] / 10 + mib )); then
        failures+=("peak resident memory rises in every game: ${peaks[*]} KiB")
    fi
    quarters=$(awk '{ rss[NR] = $1 } END {
        q = int(NR / 4); if (q < 2) { print "0 0"; exit }
        for (i = q + 1; i <= 2 * q; i++) second += rss[i]
        for (i = 3 * q + 1; i <= NR; i++) { last += rss[i]; n++ }
        printf "%d %d\n", second / q, last / n }' "$work/game4/rss.txt")
    read -r second last <<<"$quarters"
    if (( second > 0 && last > second + second / 10 + mib )); then
        failures+=("resident memory keeps growing in the longest game: ${second} KiB then ${last} KiB")
    fi
fi

if [[ ${#failures[@]} -gt 0 ]]; then
    printf 'FAIL\n'
    printf '  %s\n' "${failures[@]}"
    exit 1
fi
echo "PASS: ${minutes} minutes of game time in four games, no sanitizer report, no growing group, pool or memory"
