#!/bin/sh
# No baked file names a folder of the machine that baked it: not the sources', the build's nor the home folder.
# Usage: shipped_paths.sh <the baked content> <the sources> <the build folder>
data=$1
set -- -e "$2/" -e "$3/"
case ${HOME-} in "" | /) ;; *) set -- "$@" -e "$HOME/" ;; esac
found=$(grep -rlF "$@" "$data") || exit 0
echo "These baked files name folders of the machine that baked them:"
echo "$found"
exit 1
