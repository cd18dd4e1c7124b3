"""The spoken lines of the story scripts and of the voice lists."""

import csv
import io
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
        text = file.read()
    if line := _unclosed_quote(text):
        raise BakeError(Place(path, line), "this quote is never closed, so all that follows would be one field")
    rows = csv.DictReader(io.StringIO(text, newline=""), restval="")
    if "speaker" not in (rows.fieldnames or []):
        return []
    return [_line(row, Place(path, rows.line_num)) for row in rows]


def _unclosed_quote(text):
    """The line of a quote that the text never closes, or None. As in the game, a quote opens only at a field's start,
    and two quotes in a quoted field are one."""
    quoted, at_start, line, opened = False, True, 1, None
    index = 0
    while index < len(text):
        letter = text[index]
        if quoted:
            if letter == '"' and text.startswith('"', index + 1):
                index += 1
            elif letter == '"':
                quoted = False
        elif letter == '"' and at_start:
            quoted, opened = True, line
        else:
            at_start = letter in ",\n"
        line += letter == "\n"
        index += 1
    return opened if quoted else None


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
