#!/bin/sh
# The content check finds a recording that changed after it was recorded, naming it, in a copy of the baked content
# with two recordings damaged and the index made to agree, as though the bake had shipped them so; and it finds the list
# of the recordings' records missing.
# Usage: damaged_recordings.sh <content-check> <the baked content> <the content's sources>
check=$1
data=$(cd "$2" && pwd)
sources=$3
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -rs "$data/." "$copy"

# Each row: a recorded line, and how its shipped copy is damaged.
damage() {
    key=$1
    shift
    file="$copy/sounds/$key.ogg"
    rm "$file"
    "$@" "$data/sounds/$key.ogg" "$file"
    damaged="$damaged $key"
    shipped="$shipped sounds/$key.ogg"
}
overwrite_middle() { cp "$1" "$2" && dd if=/dev/zero of="$2" bs=1 seek=$(($(wc -c <"$1") / 2)) count=2048 conv=notrunc 2>/dev/null; }
cut_in_half() { head -c $(($(wc -c <"$1") / 2)) "$1" >"$2"; }

damaged=
shipped=
damage Vo/111 overwrite_middle
damage Vo/112 cut_in_half
rm "$copy/index.tsv" && cp "$data/index.tsv" "$copy/index.tsv"
# shellcheck disable=SC2086 # One word for each file.
python3 "$(dirname "$0")/reseal.py" "$copy" $shipped

said=$("$check" "$copy") && { echo "the content check passed damaged recordings"; exit 1; }
for key in $damaged; do
    wanted="$sources/sound/$key.ogg: the recording no longer matches its record"
    echo "$said" | grep -qF "$wanted" || { echo "not reported: $wanted"; echo "$said"; exit 1; }
done

rm "$copy/recordings.tsv"
said=$("$check" "$copy") && { echo "the content check passed without recordings.tsv"; exit 1; }
wanted="can't read $copy/recordings.tsv: "
echo "$said" | grep -qF "$wanted" || { echo "not reported: $wanted"; echo "$said"; exit 1; }
