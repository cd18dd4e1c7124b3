"""The spoken lines of the story scripts and of the voice lists."""

import csv
from typing import NamedTuple

from problems import BakeError, Place

HEAD_ICONS = ["sereth", "tamsek", "grandmother", "dovran"]
CHOICES = {
    "speaker": [*HEAD_ICONS, "narrator"],
    "gesture": ["", "talk", "wave", "point", "cheer", "think", "shrug", "nod"],
    "face": ["", "idle", "glad", "sad", "wondering"],
}


class Line(NamedTuple):
    key: str
    words: str
    speaker: str
    gesture: str
    face: str
    place: Place


def read_scripts(oven):
    """A script with no speaker column has no lines to synthesise."""
    return _read_folder(oven, "scripts")


def read_voice_lists(oven):
    return _read_folder(oven, "sound")


def _read_folder(oven, folder):
    return [line for lines in oven.each(_read_file, oven.sources(folder, "*.csv")) for line in lines]


def _read_file(path):
    with open(path, encoding="utf-8", newline="") as file:
        rows = csv.DictReader(file, restval="")
        if "speaker" not in (rows.fieldnames or []):
            return []
        return [_line(row, Place(path, rows.line_num)) for row in rows]


def _line(row, place):
    if None in row:
        raise BakeError(place, "too many fields; put words that hold a comma in double quotes")
    if not row.get("voice") or not row.get("caption"):
        raise BakeError(place, "a line needs a voice and a caption")
    for column, choices in CHOICES.items():
        if row.setdefault(column, "") not in choices:
            raise BakeError(place, f'no {column} "{row[column]}"; there are {", ".join(filter(None, choices))}')
    speaker = row["speaker"]
    if "icon" in row and speaker in HEAD_ICONS and row["icon"] != str(HEAD_ICONS.index(speaker)):
        raise BakeError(place, f"the icon of {speaker} is {HEAD_ICONS.index(speaker)}")
    return Line(row["voice"], row["caption"], speaker, row["gesture"], row["face"], place)
