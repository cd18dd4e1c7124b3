#!/bin/sh
# When the game cannot start, it says why in one line and fails. Usage: refusals.sh <the game's program>
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER

refuses() {
    reason=$1
    shift
    said=$("$@" --data-dir "$data" 2>&1) && { echo "succeeded: $*"; exit 1; }
    [ "$(echo "$said" | wc -l)" = 1 ] && echo "$said" | grep -q -e "$reason" && return
    echo "$* should have said \"$reason\" in one line, but said: $said"
    exit 1
}

refuses "not WxH" "$game" --size 768
refuses "not WxH" "$game" --size 0x1024
refuses "--sise" "$game" --sise
refuses "no display" env SDL_VIDEODRIVER=x11 "$game"
refuses "no OpenGL ES" env SDL_VIDEODRIVER=dummy "$game"
# On a machine with a graphics card, the game may take the bare console.
[ -e /dev/dri ] || refuses "no display" "$game"
