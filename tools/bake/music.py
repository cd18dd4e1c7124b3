"""ABC files to music."""

import functools

import audio
import notation
from problems import BakeError, Place

LOOP_LOUDNESS = -29
ONCE_LOUDNESS = -20  # A tune that plays once is there to be listened to.
INCLUDE = "I:abc-include "
ONCE = "% once"


def find(oven):
    return [(oven.key_of(path, "sound"), Place(path), functools.partial(_play, oven, path))
            for path in oven.sources("sound", "*.abc")]


def _read(path, sound_folder):
    lines = []
    for number, text in enumerate(path.read_text("utf-8").splitlines(), 1):
        if not text.startswith(INCLUDE):
            lines.append((text, Place(path, number)))
        elif (included := sound_folder / text.removeprefix(INCLUDE).strip()).is_file():
            lines += _read(included, sound_folder)
        else:
            raise BakeError(Place(path, number), f"there is no {included}")
    return lines


def _play(oven, source):
    lines = _read(source, oven.content / "sound")
    texts = [text for text, _ in lines]

    def make(path):
        clip, seconds = notation.perform(lines, path.parent, channels=2)
        if ONCE in texts:
            clip, loudness = clip.through("fade", "h", 0, min(seconds + 1, clip.seconds), 0.8), ONCE_LOUDNESS
        else:
            clip, loudness = clip.looped(seconds), LOOP_LOUDNESS
        clip.louder(loudness - clip.loudness()[0]).write(path, quality=2)

    return oven.cached(".ogg", [audio, notation, texts], make)
