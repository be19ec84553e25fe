#!/bin/sh
# Measures the real game from outside: the CPU-seconds the whole process spends a second (user
# and system time of every thread, from /proc/<pid>/stat) over a window of seconds, under a
# plain X server at 800 x 640, with a data folder of its own. Not run by the suite.
#
#   scripts/measure-play.sh [seconds]      (needs Xvfb, xdotool, xwd, netpbm; build/tessaly built)
#
# It measures the idle lobby, standing by day, standing again on the same spot once the first
# notices are gone, walking by day (D and A held in turn) and an open inventory, then standing
# where the walk left the player, and prints the load beside each figure. The walk takes the
# player down into a hollow with less sky in view, which costs less to draw: only the two
# figures on the landing spot compare the notices. SHOTS=dir keeps a screenshot of each.
# A night figure needs a stored world at night: NIGHT_DATA=folder (an XDG_DATA_HOME whose
# stored game is at night) measures standing in it as well, at once and again once
# the first notices are gone.
set -eu
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-20}
DISPLAY_NUMBER=${DISPLAY_NUMBER:-93}
work=$(mktemp -d)
trap 'kill $game_pid $xvfb_pid 2>/dev/null || true; [ -z "${SHOTS:-}" ] || cp "$work"/*.log "$SHOTS"/ 2>/dev/null || true; rm -rf "$work"' EXIT
game_pid=""
Xvfb ":$DISPLAY_NUMBER" -screen 0 800x640x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$DISPLAY_NUMBER"
sleep 2

cpu() {  # CPU-seconds a second of the game over $1 seconds
    tick=$(getconf CLK_TCK)
    a=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
    sleep "$1"
    b=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
    echo "scale=3; ($b - $a) / $tick / $1" | bc
}
report() {
    printf '%-22s %s CPU-s/s   load %s\n' "$1" "$2" "$(cut -d' ' -f1-3 /proc/loadavg)"
    if [ -n "${SHOTS:-}" ]; then mkdir -p "$SHOTS"; xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$SHOTS/$1.png"; fi
}
start() {  # the game on the data folder $1, as far as the lobby
    XDG_DATA_HOME=$1 SDL_AUDIODRIVER=dummy build/tessaly >"$work/game-$(basename "$1").log" 2>&1 &
    game_pid=$!
    sleep 15
}
play() {  # from the lobby to play: Play, the intro skipped, the day's bonus taken if offered
    xdotool mousemove 400 408 click 1
    sleep 12
    xdotool key Return
    sleep 8
    xdotool mousemove 630 418 click 1
    sleep 3
    xdotool mousemove 400 100
    sleep 5
}

mkdir -p "$work/data"
start "$work/data"
report idle_lobby "$(cpu "$SECONDS_EACH")"
play
report standing_by_day "$(cpu "$SECONDS_EACH")"
report standing_again "$(cpu "$SECONDS_EACH")"
( end=$(($(date +%s) + SECONDS_EACH + 2)); while [ "$(date +%s)" -lt "$end" ]; do
    xdotool keydown d; sleep 2; xdotool keyup d; xdotool keydown a; sleep 2; xdotool keyup a; done ) &
walker=$!
sleep 1
report walking_by_day "$(cpu "$SECONDS_EACH")"
wait $walker
xdotool key e
sleep 3
report inventory_open "$(cpu "$SECONDS_EACH")"
xdotool key e
sleep 3
report standing_walked "$(cpu "$SECONDS_EACH")"
kill "$game_pid"; wait "$game_pid" 2>/dev/null || true

if [ -n "${NIGHT_DATA:-}" ]; then
    cp -r "$NIGHT_DATA" "$work/night"
    start "$work/night"
    play
    report standing_at_night "$(cpu "$SECONDS_EACH")"
    # Again once the first notices are gone, as standing_again is by day.
    sleep "$SECONDS_EACH"
    report night_again "$(cpu "$SECONDS_EACH")"
    kill "$game_pid"; wait "$game_pid" 2>/dev/null || true
fi
