#!/usr/bin/env bash
# The set-up switches off the login service that Debian's fluidsynth package turns on, with systemctl or, where there is
# none, by removing the package's link; a failure doesn't stop the game, is said, and is tried again on the next run.
# A user whom sudo refuses is told once what to install and how, before anything is said of installing.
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
for tool in sh bash awk env tee mkdir dirname ln tail cat true; do ln -s "$(command -v $tool)" "$work/bin"; done
printf '[play]\nfluidsynth sox\n' >"$work/packages.txt"

# The package tools: a package is installed once its file is under state/, and installing fluidsynth makes the link.
# Each call of apt-get and sudo is noted in calls.
stand_in() { printf '#!/bin/sh\n%s\n' "$2" >"$work/bin/$1" && chmod +x "$work/bin/$1"; }
stand_in dpkg-query '[ -e "$STATE/$4" ] && echo installed'
stand_in apt-get 'echo "apt-get $*" >>"$STATE/calls"
case " $* " in
    *" update "*) ;;
    *--print-uris*) echo "0 upgraded, 2 newly installed, 0 to remove"; echo "'\''http://x/a.deb'\'' a.deb 2500000 MD5Sum:0"
                    echo "After this operation, 7100 kB of additional disk space will be used." ;;
    *) for package; do case $package in -*|install) ;; *) : >"$STATE/$package" ;; esac; done
       mkdir -p "${LINK%/*}" && ln -sf /dev/null "$LINK" ;;
esac'
# While SUDO is "refuses", sudo answers as it does a user who is not in the sudoers file.
stand_in sudo 'echo "sudo $*" >>"$STATE/calls"
if [ "$SUDO" = refuses ]; then echo "Sorry, user kid may not run sudo on this host." >&2; exit 1; fi
while :; do case $1 in -v) exit 0 ;; -*) shift ;; *) break ;; esac; done
exec "$@"'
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

# Runs the set-up: whether systemctl is there and how it ends, whether removing the link fails, and what sudo does.
# What it said is in $said, how it ended in $ended.
set_up() {
    local systemctl=$1 removal=$2 sudo=$3
    rm -f "$work/bin/systemctl"
    case $systemctl in
        none) ;;
        fails) stand_in systemctl 'echo "Failed to connect to bus" >&2; exit 1' ;;
        works) stand_in systemctl '[ "$*" = "--global disable --quiet fluidsynth.service" ] && rm -f "$LINK"' ;;
    esac
    said=$(cd "$work" && "${as[@]}" env PATH="$work/bin" STATE="$work/state" LINK="$work/wants/fluidsynth.service" \
        REFUSE="${removal/works/}" SUDO="$sudo" bash -c '
        set -euo pipefail
        source set_up.sh
        SERVICE_LINK=$LINK
        install_missing play
        echo "the game starts"' 2>&1)
    ended=$?
}

# Each row: whether systemctl is there and how it ends, whether removing the link fails, and what is said.
run() {
    set_up "$1" "$2" works
    ((ended == 0)) || fail "the set-up stopped"
    [[ $said == *"$3"* && $said == *"the game starts" ]] || fail "it should have said: $3"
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

    # Root needs no sudo, so one that refuses changes nothing for it.
    fresh
    set_up none works refuses
    if ((${#as[@]} == 0 && EUID == 0)); then
        ((ended == 0)) && [[ $said == *"Installing 2 Debian packages"* ]] || fail "a sudo that refuses stopped root"
        [[ $(<"$work/state/calls") != *sudo* ]] || fail "root went through sudo"
        return
    fi
    local how="Please install these packages as root, then try again: apt-get install fluidsynth sox"
    ((ended == 1)) || fail "the set-up went on though sudo refused"
    [[ $said == *"$how"* && ${said#*"$how"} != *"$how"* ]] || fail "it should have said once: $how"
    [[ $said != *Installing* ]] || fail "it said that it installs, though sudo refused"
    [[ $(<"$work/state/calls") != *apt-get* ]] || fail "it ran apt-get, though sudo refused"

    # With the packages there but the service still on, it says how to switch it off, and the game starts.
    run none fails "Could not switch off the fluidsynth service"
    set_up none works refuses
    ((ended == 0)) && [[ $said == *"run as root: systemctl --global disable fluidsynth.service"* &&
        $said == *"the game starts" && $said != *Switched* ]] || fail "it should have said how to switch the service off"
}

as=() who="uid $EUID"
rows
if ((EUID == 0)); then
    # A user who is not root, with no entry in the user database: it needs no home folder.
    as=(setpriv --reuid=54321 --regid=54321 --clear-groups) who="uid 54321"
    chown 54321:54321 "$work"
    rows
fi
