#!/bin/bash
# Start-up, peak memory and idle CPU of the game against a bare Qt window showing one label.
# Both are started alternately RUNS times under Xvfb, each game run in a fresh program folder with
# default options and SDL's dummy audio driver (the music is loaded and played silently). Prints
# the medians, the ratios game / bare window, and the game's CPU use over CPU_SECONDS of play with
# the clock running. Other work on the machine shows in the figures: repeat and compare medians.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-7}
cpu_seconds=${CPU_SECONDS:-30}
display=${BENCH_DISPLAY:-:42}
build=$PWD/build-bench

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKREMNEDOL_TESTS=OFF \
    -DKREMNEDOL_BENCH=ON >/dev/null
cmake --build "$build" --target kremnedol kremnedol_assets bare_window startup_probe >/dev/null

if xdpyinfo -display "$display" >/dev/null 2>&1; then
    echo "display $display is in use: choose another with BENCH_DISPLAY" >&2
    exit 1
fi
work=$(mktemp -d)
chmod 700 "$work"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$work
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $display" >&2; exit 1; }

assets=(assets/pictures/files/* assets/sound/files/* assets/text/*)
# A program folder as a fresh install has it: the game and its own files, nothing written yet.
fresh_folder() {
    local folder
    folder=$(mktemp -d -p "$work")
    cp "$build/kremnedol" "$folder/"
    for asset in "${assets[@]}"; do cp "$build/$(basename "$asset")" "$folder/"; done
    cp "$build/m.wav" "$folder/" # the tune, rendered by the build
    echo "$folder"
}

probe() { "$build/bench/startup_probe" "$@"; }
value() { sed -n "s/^$1=//p"; }
median() { sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

: >"$work/bare" && : >"$work/game"
for run in $(seq "$runs"); do
    probe --settle-ms 1000 -- "$build/bench/bare_window" >>"$work/bare"
    folder=$(fresh_folder)
    (cd "$folder" && probe --settle-ms 4000 -- ./kremnedol) >>"$work/game"
    echo "run $run of $runs done" >&2
done

# Idle: a new game whose player has given his name, the clock running for CPU_SECONDS.
folder=$(fresh_folder)
(cd "$folder" && probe --settle-ms 8000 --cpu-seconds "$cpu_seconds" -- ./kremnedol) \
    >"$work/idle" &
idle=$!
prompt=$(timeout 20 xdotool search --sync --onlyvisible --name "Инфо о юзере" | head -1)
xdotool windowfocus --sync "$prompt" type --delay 50 "Bench"
xdotool key Return
wait $idle

report() {
    local what=$1 file=$2
    value first_window_ms <"$file" | median | sed "s/^/$what first window ms: /"
    value peak_rss_kb <"$file" | median | awk -v w="$what" '{printf "%s peak memory MB: %.1f\n", w, $1/1024}'
}
report bare "$work/bare"
report game "$work/game"
bare_ms=$(value first_window_ms <"$work/bare" | median)
game_ms=$(value first_window_ms <"$work/game" | median)
bare_kb=$(value peak_rss_kb <"$work/bare" | median)
game_kb=$(value peak_rss_kb <"$work/game" | median)
awk -v a="$game_ms" -v b="$bare_ms" 'BEGIN {printf "first window game / bare: %.2f (budget 1.5)\n", a/b}'
awk -v a="$game_kb" -v b="$bare_kb" 'BEGIN {printf "peak memory game / bare: %.2f (budget 1.65)\n", a/b}'
value cpu_percent <"$work/idle" | sed "s/^/game CPU % of a core over ${cpu_seconds} s: /;s/$/ (budget 1)/"
