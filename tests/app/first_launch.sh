#!/bin/sh
# With an empty data folder, a real pointer leads from the launch to the map. It follows the log and repeats its clicks,
# so a slow machine only takes longer. Usage: xvfb-run -a first_launch.sh <the game's program>
work=$(mktemp -d)
mkdir "$work/data"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --size 384x512 --data-dir "$work/data" >"$work/log" 2>&1 &
game=$!
trap 'kill $game 2>/dev/null; wait; rm -rf "$work"' EXIT

fail() {
    echo "$1"
    cat "$work/log"
    exit 1
}

# Waits for a page, clicking at a point of the window meanwhile if one is given.
reach() {
    until grep -q "$1 is up" "$work/log"; do
        kill -0 $game 2>/dev/null || fail "The game ended before $1"
        [ $(($(date +%s) - began)) -lt 540 ] || fail "Never reached $1"
        [ -z "$2" ] || xdotool search --name Corallune mousemove --window %1 "$2" "$3" click 1
        sleep 0.5
    done
}

began=$(date +%s)
reach HomePage
reach StoryPage 192 453 # play
reach MapPage 355 29    # skip
! grep -q -E "(warning|error): " "$work/log" || fail "Something was wrong on the way"
