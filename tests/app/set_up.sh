#!/usr/bin/env bash
# The set-up switches off the login service that Debian's fluidsynth package turns on, with systemctl or, where there is
# none, by removing the package's link; a failure doesn't stop the game, is said, and is tried again on the next run.
# It runs the set-up with stand-ins for the package tools, as the user who runs this and, when that is root, again as a
# user who is not, so that the set-up goes through sudo. Usage: set_up.sh <the project's top folder>
set -uo pipefail
top=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The other user reads the set-up and the stand-ins from here, wherever the project lies.
chmod 755 "$work"
cp "$top/tools/set_up.sh" "$work"
mkdir -p "$work/bin"
# Only these tools, so that the system's own systemctl is never reached.
for tool in sh bash awk env tee mkdir dirname ln tail cat; do ln -s "$(command -v $tool)" "$work/bin"; done
printf '[play]\nfluidsynth sox\n' >"$work/packages.txt"

# The package tools: a package is installed once its file is under state/, and installing fluidsynth makes the link.
stand_in() { printf '#!/bin/sh\n%s\n' "$2" >"$work/bin/$1" && chmod +x "$work/bin/$1"; }
stand_in dpkg-query '[ -e "$STATE/$4" ] && echo installed'
stand_in apt-get 'case " $* " in
    *" update "*) ;;
    *--print-uris*) echo "0 upgraded, 2 newly installed, 0 to remove"; echo "'\''http://x/a.deb'\'' a.deb 2500000 MD5Sum:0"
                    echo "After this operation, 7100 kB of additional disk space will be used." ;;
    *) for package; do case $package in -*|install) ;; *) : >"$STATE/$package" ;; esac; done
       mkdir -p "${LINK%/*}" && ln -sf /dev/null "$LINK" ;;
esac'
stand_in sudo 'exec "$@"'
# While REFUSE is set, the link can't be removed: whether the set-up runs rm itself or through sudo.
stand_in rm 'if [ -n "$REFUSE" ]; then
    for file; do [ "$file" != "$LINK" ] || { echo "rm: cannot remove '\''$file'\'': Permission denied" >&2; exit 1; }; done
fi
exec '"$(command -v rm)"' "$@"'

fail() {
    echo "As $who: $1"
    echo "it said: $said"
    exit 1
}

# A new start: nothing installed, no link, no log.
fresh() {
    rm -rf "$work/state" "$work/build" "$work/wants" && "${as[@]}" mkdir "$work/state" || exit 1
}

# Each row: whether systemctl is there and how it ends, whether removing the link fails, and what is said.
run() {
    local systemctl=$1 removal=$2 wanted=$3
    rm -f "$work/bin/systemctl"
    case $systemctl in
        none) ;;
        fails) stand_in systemctl 'echo "Failed to connect to bus" >&2; exit 1' ;;
        works) stand_in systemctl '[ "$*" = "--global disable --quiet fluidsynth.service" ] && rm -f "$LINK"' ;;
    esac
    said=$(cd "$work" && "${as[@]}" env PATH="$work/bin" STATE="$work/state" LINK="$work/wants/fluidsynth.service" \
        REFUSE="${removal/works/}" bash -c '
        set -euo pipefail
        source set_up.sh
        SERVICE_LINK=$LINK
        install_missing play
        echo "the game starts"' 2>&1) || fail "the set-up stopped"
    [[ $said == *"$wanted"* && $said == *"the game starts" ]] || fail "it should have said: $wanted"
}

rows() {
    fresh
    run none works "Installing 2 Debian packages"
    [[ $said == *"2 packages in all: a download of 2 MB, 7 MB on disk"* ]] || fail "no summary of what it installs"
    [[ $said == *"Switched off the fluidsynth service"* && ! -L $work/wants/fluidsynth.service ]] ||
        fail "without systemctl, the link stays"
    run none works "" && [[ -z $said || $said == "the game starts" ]] || fail "a second run did more than start the game"

    for systemctl in fails none; do
        fresh
        run $systemctl fails "Could not switch off the fluidsynth service"
        [[ -L $work/wants/fluidsynth.service ]] || fail "the link went, though it could not be removed"
        run $systemctl works "Switched off the fluidsynth service"
        [[ ! -L $work/wants/fluidsynth.service ]] || fail "the next run did not switch it off"
    done

    fresh
    run works works "Switched off the fluidsynth service"
    [[ ! -L $work/wants/fluidsynth.service ]] || fail "systemctl did not switch it off"
}

as=() who="uid $EUID"
rows
if ((EUID == 0)); then
    # A user who is not root, with no entry in the user database: it needs no home folder.
    as=(setpriv --reuid=54321 --regid=54321 --clear-groups) who="uid 54321"
    chown 54321:54321 "$work"
    rows
fi
