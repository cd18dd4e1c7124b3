"""Gathers voices, music, effects and recordings into the resource store, and refuses the silent and the clipped."""

import audio
import effects
import music
import voices
from audio import Clip
from problems import BakeError, Place

CLIPPED = -0.1


def bake_sounds(oven):
    def add(sound):
        key, place, make = sound
        recording = recordings.get(key.lower())
        ogg, place = (recording, Place(recording)) if recording else (make(), place)
        return key, ogg, place, _checked_seconds(oven, ogg, place)

    # Music comes first because it takes longest.
    sounds = music.find(oven) + voices.find(oven) + effects.find(oven)
    recordings = {oven.key_of(path, "sound").lower(): path for path in oven.sources("sound", "*.ogg")}
    synthesised = {key.lower() for key, _, _ in sounds}
    sounds += [(oven.key_of(path, "sound"), Place(path), None)
               for key, path in recordings.items() if key not in synthesised]
    for key, ogg, place, seconds in oven.each(add, sounds):
        oven.add("sound", key, f"sounds/{key}.ogg", ogg, place, seconds)


def _checked_seconds(oven, ogg, place):
    def make(path):
        clip = Clip.read(ogg, place)
        if clip.peak < audio.SILENCE:
            raise BakeError(place, "the sound is silent")
        if clip.peak > CLIPPED:
            raise BakeError(place, "the sound is clipped")
        path.write_text(str(clip.seconds))

    return float(oven.cached(".txt", [audio, ogg], make).read_text())


def print_levels(data):
    print(f"{'':32}seconds   peak   LUFS loudest   seam")
    for kind, key, file, *_ in (line.split("\t") for line in (data / "index.tsv").read_text("utf-8").splitlines()):
        if kind == "sound":
            clip = Clip.read(data / file)
            figures = (clip.seconds, clip.peak, *clip.loudness(), clip.seam)
            print(f"{key:32}" + "".join(f"{figure:7.1f}" for figure in figures))
