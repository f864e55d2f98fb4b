#!/bin/bash
# Ten game-years of autoplay on the sanitizer build, across seeds and both policies; any
# sanitizer finding or a line the autoplay could not play fails it.
# Usage: bench/soak.sh [TOTAL_DAYS] [DAYS_A_GAME] [SIM] (the test suite runs a short one).
set -euo pipefail
cd "$(dirname "$0")/.."
total=${1:-3650}
game_days=${2:-730}
sim=${3:-build-test/kremnedol-sim}
[ -x "$sim" ] || { echo "no $sim: build the sanitizer build first (scripts/test.sh)"; exit 2; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
days_left=$total
seed=1
games=0
start=$(date +%s)
while [ "$days_left" -gt 0 ]; do
    for policy in bold cautious; do
        # Each game runs until it is won or lost, or for at most its days.
        out="$dir/game.txt"
        if ! "$sim" autoplay --seed "$seed" --policy "$policy" --days "$game_days" --dir "$dir" --dump \
            >"$out" 2>"$dir/err.txt"; then
            echo "soak: $policy seed $seed failed:"; tail -20 "$dir/err.txt"; exit 1
        fi
        played=$(( $(sed -n 's/^currentDate=//p' "$out") - $(sed -n 's/^startDate=//p' "$out") ))
        days_left=$((days_left - played))
        games=$((games + 1))
    done
    seed=$((seed + 1))
done
echo "soak: $games games, $((total - days_left)) game days, $(( $(date +%s) - start )) s, no finding"
