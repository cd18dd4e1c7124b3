"""Recipes to sound effects; docs/sound.md describes the format."""

import functools
import re
from array import array
from typing import NamedTuple

import audio
import notation
from audio import Clip
from problems import BakeError, Place

LOUDNESS = -22  # In the loudest moment.
LAYER_PEAK = -18


class Layer(NamedTuple):
    words: list
    options: dict
    place: Place


def find(oven):
    recipes = [recipe for recipes in oven.each(_read, oven.sources("sound", "*.sfx")) for recipe in recipes]
    return [(" ".join(head.words), head.place, functools.partial(_cook, oven, head, layers))
            for head, *layers in recipes]


def _read(path):
    """Each recipe is a list: its heading, then its layers."""
    recipes = []
    for number, text in enumerate(path.read_text("utf-8").splitlines(), 1):
        place = Place(path, number)
        if not text.strip() or text.lstrip().startswith("#"):
            continue
        if not text[0].isspace():
            recipes.append([_split(text, place, ["level", "length", "loop", "room"])])
        elif recipes:
            recipes[-1].append(_split(text, place, ["at", "gain"]))
        else:
            raise BakeError(place, "a layer must follow a sound's key")
    return recipes


def _split(text, place, known):
    words, options = [], {}
    for word in text.split():
        if not (option := re.fullmatch(r"([a-z]{2,})=([-\d.,]+)", word)):
            words.append(word)
        elif option[1] not in known:
            raise BakeError(place, f'no option "{option[1]}"; there are {", ".join(known)}')
        else:
            numbers = [_number(part, place) for part in option[2].split(",")]
            options[option[1]] = numbers if option[1] == "at" else numbers[0]
    return Layer(words, options, place)


def _number(text, place):
    try:
        return float(text)
    except ValueError:
        raise BakeError(place, f'"{text}" is not a number') from None


def _sound_of(layer, scratch):
    match layer.words:
        case ["synth", seconds, *effects] if _number(seconds, layer.place) > 0:
            return Clip.make(layer.place, "-n", ["synth", seconds, *effects])
        case ["play", instrument, seconds, *notes] if notes and _number(seconds, layer.place) > 0:
            choice = "channel 10" if instrument == "drums" else f"program {int(_number(instrument, layer.place))}"
            abc = ["X:1", "M:none", "L:1/8", f"Q:1/4={round(30 / float(seconds))}", "K:C", f"%%MIDI {choice}",
                   "%%MIDI nobeataccents", "%%MIDI chordattack 0", " ".join(notes) + " z8"]
            return notation.perform([(text, layer.place) for text in abc], scratch, channels=1)[0]
    raise BakeError(layer.place, 'a layer is "synth SECONDS SOX-EFFECTS" or "play INSTRUMENT SECONDS NOTES"')


def _cook(oven, head, layers):
    options = head.options

    def make(path):
        if not layers:
            raise BakeError(head.place, "the sound has no layers")
        clip = Clip(array("f"), 44100, 1, head.place)
        for layer in layers:
            sound = _sound_of(layer, path.parent)
            sound = sound.louder(LAYER_PEAK + layer.options.get("gain", 0) - sound.peak)
            for seconds in layer.options.get("at", [0]):
                clip.mix_in(sound, seconds)
        if "room" in options:
            clip = clip.through("pad", 0, 1.5, "reverb", options["room"], 60, 70)
        clip = clip.through("pad", 0, 0.02, "lowpass", 9000)  # Nothing shrill for small ears.
        if "loop" in options:
            clip = clip.looped(options["loop"])
        else:
            clip = clip.trimmed()
            if clip.seconds > (length := options.get("length", clip.seconds)):
                clip = clip.through("fade", "h", 0, length, length / 3)
        clip.louder(LOUDNESS + options.get("level", 0) - clip.loudness()[1]).write(path, quality=3)

    return oven.cached(".ogg", [audio, notation, options, [layer[:2] for layer in layers]], make)
