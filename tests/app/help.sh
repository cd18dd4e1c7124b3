#!/bin/sh
# ./play --help answers before anything is set up, even alone in an otherwise empty folder, and says what the game's
# own --help says. Usage: help.sh <the game's program> <the project's top folder>
game=$1
top=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/src/app"
cp "$top/play" "$copy"
cp "$top/src/app/help.txt" "$copy/src/app"

"$game" --help >"$copy/wanted" || { echo "the game's --help failed"; exit 1; }
for options in --help -h "--fullscreen --help"; do
    # shellcheck disable=SC2086
    "$copy/play" $options >"$copy/said" 2>&1 </dev/null || { echo "./play $options failed:"; cat "$copy/said"; exit 1; }
    diff -u "$copy/wanted" "$copy/said" >&2 && continue
    echo "./play $options differs from the game's --help (above); after changing an option, run:"
    echo "build/corallune --help >src/app/help.txt"
    exit 1
done
