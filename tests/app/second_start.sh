#!/bin/bash
# A second game on a data folder in use refuses before a window of its own opens: only its message window comes up,
# in lines that fit a small screen, and a signal to end it ends it at once. The message window is a stand-in for the
# desktop's dialog program, which notes what it was asked to show and waits to be closed.
# Usage: xvfb-run -a second_start.sh <the game>
game=$1
work=$(mktemp -d)
# The stand-in outlives the game that started it, under the number that it notes.
trap 'kill -KILL $first $second $(cat "$work/shown" 2>/dev/null) 2>/dev/null; wait; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
mkdir "$work/bin"
printf '#!/bin/sh\necho $$ >"%s/shown"\nprintf "%%s\\n" "$@" >"%s/asked"\nexec sleep 600\n' "$work" "$work" \
    >"$work/bin/zenity"
chmod +x "$work/bin/zenity"
export PATH="$work/bin:$PATH"

fail() {
    printf '%s\n' "$@"
    exit 1
}

"$game" --size 384x512 --data-dir "$work/data" >"$work/first" 2>&1 &
first=$!
began=$(date +%s)
until grep -q "HomePage is up" "$work/first"; do
    kill -0 $first 2>/dev/null || fail "The first game ended by itself:" "$(cat "$work/first")"
    [ $(($(date +%s) - began)) -lt 120 ] || fail "The first game never came up"
    sleep 0.2
done

"$game" --size 384x512 --data-dir "$work/data" >"$work/second" 2>&1 &
second=$!
until [ -s "$work/asked" ]; do
    kill -0 $second 2>/dev/null || fail "The second game ended without its message window:" "$(cat "$work/second")"
    [ $(($(date +%s) - began)) -lt 180 ] || fail "The second game's message window never came up"
    sleep 0.2
done
sleep 1
games=$(xdotool search --name "^Corallune$" | wc -l)
[ "$games" = 1 ] || fail "With the second game's message up, $games windows are called Corallune"
grep -q -F "Corallune is already open" "$work/asked" || fail "The message window was asked to show:" "$(cat "$work/asked")"
longest=$(awk '{ if (length($0) > most) most = length($0) } END { print most }' "$work/asked")
[ "$longest" -le 60 ] || fail "A line of the message has $longest characters:" "$(cat "$work/asked")"

kill -TERM $second
for _ in 1 2 3 4 5 6 7 8 9 10; do
    kill -0 $second 2>/dev/null || break
    sleep 0.1
done
! kill -0 $second 2>/dev/null || fail "The second game did not end within a second of SIGTERM"
kill -0 $first 2>/dev/null || fail "The first game ended too:" "$(cat "$work/first")"
