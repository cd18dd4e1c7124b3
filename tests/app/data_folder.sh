#!/bin/bash
# One game at a time keeps its progress in a data folder, and a game without one plays on without saving. Usage:
# data_folder.sh <the game's program> <the robot>
game=$(realpath "$1")
robot=$(realpath "$2")
work=$(mktemp -d)
chmod 755 "$work"
trap 'kill -KILL $playing 2>/dev/null; wait; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
home=$work/home
mkdir "$home"

fail() {
    printf '%s\n' "$@"
    exit 1
}

# Starts a game that plays until it is killed, with any words before it, and waits until it is up; it has taken its
# folder by then. What it says goes to $work/said.
start() {
    "$@" --size 144x256 >"$work/said" 2>&1 &
    playing=$!
    local began
    began=$(date +%s)
    until grep -q "HomePage is up" "$work/said"; do
        kill -0 $playing 2>/dev/null || fail "The game ended by itself:" "$(cat "$work/said")"
        [ $(($(date +%s) - began)) -lt 120 ] || fail "The game never came up"
        sleep 0.2
    done
}

printf 'UnlockMapLevel=3\nCurrentLv=3\n' >"$home/settings.txt"
start "$game" --data-dir "$home"

# A second start, of the game or of the robot, says in one line that the game is already open, and fails.
second_start() {
    said=$(timeout 60 "$@" --data-dir "$home" 2>&1)
    status=$?
    if [ "$status" != 1 ] || [ "$(echo "$said" | wc -l)" != 1 ] ||
        ! echo "$said" | grep -q -F "Corallune is already open on the data folder $home"; then
        fail "$* on a folder in use ended with status $status, and said:" "$said"
    fi
}
second_start "$game" --size 144x256
second_start "$robot" --level 3 --direct
[ "$(cat "$home/settings.txt")" = "$(printf 'UnlockMapLevel=3\nCurrentLv=3\n')" ] ||
    fail "The progress changed:" "$(cat "$home/settings.txt")"

# The folder of a game that was killed is free at once.
kill -KILL $playing
wait $playing 2>/dev/null
said=$("$robot" --level 3 --direct --data-dir "$home" 2>&1) || fail "After a killed game, the robot failed:" "$said"
grep -q '^UnlockMapLevel=4$' "$home/settings.txt" || fail "The third stop's progress was not saved"

# A user with no home folder and no entry in the user database: the game says so once and plays on.
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null && ! getent passwd 54321 >/dev/null; then
    mkdir -m 777 "$work/anywhere"
    cd "$work/anywhere" || exit 1
    # A HOME that is no absolute path is no home folder either, and the game says what is wrong with it.
    for home in "-u HOME" "HOME=somewhere"; do
        # shellcheck disable=SC2086
        start env -u XDG_DATA_HOME $home setpriv --reuid 54321 --regid 54321 --clear-groups "$game"
        kill -KILL $playing
        wait $playing 2>/dev/null
        said=$(cat "$work/said")
        case $home in
            -u*) wanted="HOME is not set" ;;
            *) wanted='HOME is "somewhere", which is no absolute path' ;;
        esac
        if [ "$(echo "$said" | grep -c -E "(warning|error): ")" != 1 ] ||
            ! echo "$said" | grep -q -F "There is no home folder ($wanted, and" ||
            ! echo "$said" | grep -q "so nothing is saved: play goes on"; then
            fail "Without a home folder ($home) the game should have said so once, but said:" "$said"
        fi
        [ -z "$(ls -A "$work/anywhere")" ] || fail "Without a home folder the game wrote into the folder it started in"
    done
fi

# A data folder that can't be written, or a disk that is full: the robot plays on after the photo's save fails, and the
# child hears why it failed, not that a permission was refused.
saves_on() {
    local kind=$1 wanted=$2 folder=$work/$1 said
    mkdir -p "$folder"
    if [ "$(id -u)" = 0 ]; then
        case $kind in
            full) setup="mount -t tmpfs -o size=64k none $folder && head -c 1M /dev/zero >$folder/filler 2>/dev/null" ;;
            read-only) setup="mount -t tmpfs -o ro none $folder" ;;
        esac
        said=$(unshare -m sh -c "$setup; true" 2>&1 && unshare -m sh -c "$setup; \"$robot\" --verbose --data-dir $folder" 2>&1)
    elif [ "$kind" = read-only ]; then
        chmod 555 "$folder"
        said=$("$robot" --verbose --data-dir "$folder" 2>&1)
        chmod 755 "$folder"
    else
        return 0
    fi
    echo "$said" | grep -q '^{"finished": true' || fail "With a $kind data folder the robot did not finish:" "$said"
    echo "$said" | grep -q -F "HostDialog says \"Fail to save. $wanted\"" ||
        fail "With a $kind data folder the album's failure should have said \"$wanted\":" "$(echo "$said" | grep says)"
}
saves_on full "There is no room left for photos on this device."
saves_on read-only "The folder for photos on this device can't be written to."
