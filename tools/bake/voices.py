"""Words to speech."""

import functools
import re
import unicodedata

import audio
from audio import Clip
from problems import run
from script_lines import read_scripts, read_voice_lists

LOUDNESS = -17
RATE = 22050


def _flite(voice, **features):
    settings = [word for name, value in features.items() for word in ("--setf", f"{name}={value}")]
    return ["flite", "-voice", voice, *settings, "-f", "-"]


# The synthesiser, and how much faster its speech is then played.
VOICES = {
    "narrator": (_flite("rms"), 1),
    "grandmother": (["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)"], 0.87),
    "dovran": (_flite("awb", duration_stretch=1.08), 1),
    "sereth": (_flite("slt", int_f0_target_mean=280, duration_stretch=1.1), 0.95),
    "tamsek": (_flite("awb", int_f0_target_mean=180, duration_stretch=1.25), 1.15),
}


def find(oven):
    spellings = _read_spellings(oven)
    return [(line.key, line.place, functools.partial(_speak, oven, line, speakable(line.words, spellings)))
            for line in read_scripts(oven) + read_voice_lists(oven)]


def _read_spellings(oven):
    lines = [line for path in oven.sources("sound", "*.spellings") for line in path.read_text("utf-8").splitlines()]
    return {word.strip().lower(): spoken.strip()
            for word, found, spoken in (line.partition("=") for line in lines) if found and word[:1] != "#"}


def speakable(words, spellings):
    """A caption without its markup, and respelled where the synthesisers would go wrong."""
    plain = re.sub(r"<[^>]*>", "", unicodedata.normalize("NFKC", words).replace("’", "'"))
    return re.sub(r"[A-Za-z]+", lambda word: spellings.get(word[0].lower(), word[0]), plain)


def _speak(oven, line, words):
    command, speed = VOICES[line.speaker]

    def make(path):
        wave = path.with_suffix(".wav")
        run(line.place, *command, "-o", wave, feed=words.encode() + b"\n")
        # Evening out the syllables lets every voice reach one loudness without clipping.
        clip = Clip.make(line.place, wave, ["norm", -6, "speed", speed, "highpass", 80, "rate", RATE,
                                            "silence", 1, 0.005, "-52d", "pad", 0.03,
                                            "compand", "0.002,0.08", "6:-60,-60,-26,-26,0,-13", 0, -90, 0.004], RATE)
        clip = clip.trimmed().through("pad", 0, 0.08)
        clip.louder(LOUDNESS - clip.loudness()[0]).write(path, quality=3)

    return oven.cached(".ogg", [audio, line.speaker, words], make)
