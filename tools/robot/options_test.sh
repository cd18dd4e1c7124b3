#!/bin/bash
# The robot refuses, with status 2 and one line, a monkey's time that is not a finite number of seconds that a run can
# hold; and a stuck run without --shots keeps its picture in a folder of its own, which the line that says where it is
# stuck names. Usage: options_test.sh <the robot>
robot=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "$1"
    echo "it said: $said"
    failures=$((failures + 1))
}

# Each row: a monkey's time that is refused. One taken would play the game, which the timeout cuts short.
for seconds in nan inf -inf infinity 1e308 -1 -0.5 10801 '' 10s 0x10 ' 5' 1e400; do
    said=$(timeout 60 "$robot" --monkey "$seconds" 2>&1)
    status=$?
    [[ $status == 2 && $(wc -l <<<"$said") == 1 && $said == *"--monkey"* ]] ||
        fail "--monkey '$seconds' should be refused with status 2 and one line, but ended with $status"
done

# A copy of the install whose first stop has its shelf of books under a name that the stop's player doesn't know, so
# that the robot gets stuck there while the game plays on. The game's code doesn't look the shelf up by name.
mkdir -p "$work/install/data"
cp "$robot" "$work/install"
data=$(cd "$(dirname "$robot")/data" && pwd)
cp -rs "$data/." "$work/install/data"
rm "$work/install/data/index.tsv" "$work/install/data/scenes/Level1.yaml"
cp "$data/index.tsv" "$work/install/data/index.tsv"
sed -e 's/name: BooksToFind$/name: Shelf/' "$data/scenes/Level1.yaml" >"$work/install/data/scenes/Level1.yaml"
python3 "$(dirname "$0")/../content_check/reseal.py" "$work/install/data" scenes/Level1.yaml

# Two stuck runs side by side, each with a half-second monkey, which is a time that is not refused.
mkdir "$work/tmp"
for run in 1 2; do
    TMPDIR=$work/tmp "$work/install/robot" --level 1 --direct --monkey 0.5 >"$work/said$run" 2>&1 &
done
wait
for run in 1 2; do
    said=$(cat "$work/said$run")
    line=$(grep '^stuck in Level1 at [0-9]* s; see ' <<<"$said") || { fail "run $run did not say where it is stuck"; continue; }
    shot=${line#*; see }
    [[ -f $shot && $shot == "$work/tmp/corallune-robot-stuck-"??????/* ]] ||
        fail "run $run's picture is not in a folder of its own under TMPDIR: $shot"
    shots[run]=$shot
done
[[ ${shots[1]%/*} != "${shots[2]%/*}" ]] || fail "the two runs shared a folder"
((failures == 0))
