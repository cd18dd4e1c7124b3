#!/bin/bash
# SIGTERM ends the game within a second, even while a frame that content keeps busy has not ended, and with status 0:
# progress is written as it changes. The first scene of a copy of the install is given four thousand particle systems
# that each warm up for as long as one may, which the first frame runs for several seconds.
# Usage: ending_signal.sh <the game's program>
game=$1
data=$(dirname "$1")/data
reseal=$(dirname "$0")/../../tools/content_check/reseal.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY

cp -r "$data" "$work/data" && cp "$game" "$work/" && mkdir "$work/home" || exit 1
{
    echo '- {name: Busy0, ParticleSystem: &busy {sprites: [fx/spark], loop: true, prewarm: true, rate: 1000,'
    echo '    maxParticles: 1000, lifetime: 60, delay: 60}}'
    for i in $(seq 1 3999); do echo "- {name: Busy$i, ParticleSystem: *busy}"; done
} >>"$work/data/scenes/Launch.yaml"
python3 "$reseal" "$work/data" scenes/Launch.yaml || exit 1

cd "$work" || exit 1
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./corallune --size 144x256 --data-dir home >said.txt 2>&1 &
pid=$!
# The busy frame is well under way once the main thread has spent three seconds of processor time, some seven times
# what the start takes, and has seconds more to go: with the sanitizers too, where both take longer.
ticks=$(getconf CLK_TCK)
busy() {
    local fields
    read -r -a fields <"/proc/$pid/task/$pid/stat" || return 1
    ((fields[13] >= 3 * ticks))
}
for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || break
    busy && break
    sleep 0.1
done
if ! kill -0 "$pid" 2>/dev/null || ! busy; then
    echo "the game ended, or was not busy, before the signal:" && cat said.txt
    kill -KILL "$pid" 2>/dev/null
    exit 1
fi
kill -TERM "$pid"
sent=$(date +%s%N)
while kill -0 "$pid" 2>/dev/null && (($(date +%s%N) - sent < 10000000000)); do sleep 0.01; done
took=$((($(date +%s%N) - sent) / 1000000))
kill -KILL "$pid" 2>/dev/null
wait "$pid"
status=$?

failures=0
((took <= 1000)) || { echo "it took $took ms to end after SIGTERM" && failures=1; }
[ "$status" = 0 ] || { echo "it ended with status $status" && failures=1; }
# Else the frame was not busy, and the test proves nothing.
grep -q "a frame did not end in time" said.txt || { echo "no frame was busy when the signal came" && failures=1; }
[ $failures = 0 ] || { echo "It said:" && cat said.txt; }
exit $failures
