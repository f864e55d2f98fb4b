#!/bin/bash
# Starts the real game in a fresh program folder on a virtual screen, answers the name prompt
# that follows the splash, and ends the game with the stop file "exit.x", which only the running
# game clock notices.
# usage: play_and_stop.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
folder="$(mktemp -d)"
game=""
screen=""

# The sound library takes over SIGTERM, so the game is killed outright.
cleanup() {
    if [ -n "$game" ]; then kill -KILL "$game" 2>/dev/null || true; fi
    if [ -n "$screen" ]; then kill "$screen" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT
trap "exit 1" INT TERM

fail() {
    echo "$1" >&2
    if [ -s "$folder/game.log" ]; then sed 's/^/game: /' "$folder/game.log" >&2; fi
    exit 1
}

# Polls `command...` every tenth of a second for at most SECONDS.
wait_until() {  # SECONDS command...
    local tries=$(($1 * 10))
    shift
    for _ in $(seq 1 "$tries"); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}

cp "$build/kremnedol" "$build"/libcsf.so* "$build"/*.jpg "$build"/*.png "$folder/"
cp "$build"/*.mid "$build"/*.wav "$folder/" 2>/dev/null || true

# Xvfb picks a free display itself and tells its number once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
screen=$!
wait_until 10 test -s "$folder/display" || fail "the virtual screen did not start"
export DISPLAY=":$(head -n 1 "$folder/display")"
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy

cd "$folder"
./kremnedol >game.log 2>&1 &
game=$!
wait_until 40 xdotool search --name "Инфо о юзере" ||
    fail "no name prompt after the splash within 40 s"
xdotool search --name "Инфо о юзере" windowactivate --sync 2>/dev/null || true
xdotool type --delay 20 "Vasya"
xdotool key Return
wait_until 10 xdotool search --name "Кремнедол! Играет компутерщик - Vasya" ||
    fail "the caption does not name the player"
touch exit.x
wait_until 15 bash -c "! kill -0 $game" || fail "the game did not stop at exit.x"
status=0
wait "$game" || status=$?
game=""
# LeakSanitizer's own tracer now and then crashes while the game exits. That is the checker
# failing, not a leak found, so such a run is played once more; a leak report still fails.
if [ "$status" -ne 0 ] && [ -z "${E2E_REPLAYED:-}" ] &&
    grep -q "LeakSanitizer has encountered a fatal error" game.log; then
    sed 's/^/first run: /' game.log >&2
    cleanup
    trap - EXIT
    E2E_REPLAYED=1 exec bash "$0" "$build"
fi
[ "$status" -eq 0 ] || fail "the game ended with status $status"
test -f load.opt || fail "the options file was not created"
echo "played and stopped"
