"""Words to speech."""

import functools
import re
import unicodedata
import zlib
from typing import NamedTuple

import audio
from audio import Clip
from problems import run
from script_lines import read_scripts, read_voice_lists

LOUDNESS = -17
RATE = 22050


def _flite(voice, **features):
    settings = [word for name, value in features.items() for word in ("--setf", f"{name}={value}")]
    return ["flite", "-voice", voice, *settings, "-f", "-"]


class Recipe(NamedTuple):
    """How `tools/voices` records a speaker: a neural voice and how long it holds each sound, then a shift of its
    pitch and formants in semitones, which keeps the shape of each glottal pulse, with the swings of its pitch
    widened by `swing`; then sox effects."""
    model: str
    length: float = 1
    pitch: float = 0
    formants: float = 0
    swing: float = 1
    effects: tuple = ()

    def __str__(self):
        steps = [f"{self.model} length {self.length:g}"]
        if self.pitch or self.formants or self.swing != 1:
            steps.append(f"pitch {self.pitch:+g} with formants {self.formants:+g} and swing {self.swing:g}")
        if self.effects:
            steps.append(" ".join(map(str, self.effects)))
        return ", then ".join(steps)


class Voice(NamedTuple):
    synthesiser: list
    speed: float  # How much faster the synthesised speech is played.
    recipe: Recipe  # What a recording of this speaker is made with.


VOICES = {
    "narrator": Voice(_flite("rms"), 1, Recipe("en_US-john-medium", length=1.1)),
    "grandmother": Voice(["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)"], 0.87,
                         Recipe("en_GB-cori-high", length=1.3, pitch=-3.5, formants=-2, swing=0.7)),
    "dovran": Voice(_flite("awb", duration_stretch=1.08), 1,
                    Recipe("en_US-john-medium", length=1.2, pitch=14, formants=3.5, swing=0.6)),
    "sereth": Voice(_flite("slt", int_f0_target_mean=280, duration_stretch=1.1), 0.95,
                    Recipe("en_US-ljspeech-medium", length=1.05, pitch=5, formants=2.5, swing=1.2)),
    "tamsek": Voice(_flite("awb", int_f0_target_mean=180, duration_stretch=1.25), 1.15,
                    Recipe("en_US-kristin-medium", length=0.9, pitch=8.5, formants=1, swing=1.5)),
}


def spoken_lines(oven):
    return read_scripts(oven) + read_voice_lists(oven)


def find(oven, lines):
    spellings = read_spellings(oven)
    return [(line.key, line.place, functools.partial(_speak, oven, line, speakable(line.words, spellings)))
            for line in lines]


def read_spellings(oven):
    lines = [line for path in oven.sources("sound", "*.spellings") for line in path.read_text("utf-8").splitlines()]
    return {word.strip().lower(): spoken.strip()
            for word, found, spoken in (line.partition("=") for line in lines) if found and word[:1] != "#"}


def speakable(words, spellings):
    """A caption without its markup, and respelled where the synthesisers would go wrong."""
    plain = re.sub(r"<[^>]*>", "", unicodedata.normalize("NFKC", words).replace("’", "'"))
    return re.sub(r"[A-Za-z]+", lambda word: spellings.get(word[0].lower(), word[0]), plain)


def _speak(oven, line, words):
    command, speed, _ = VOICES[line.speaker]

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


def read_record(recording):
    """What the record beside a recording says it was made from, by field, or None for a recording without one."""
    record = recording.with_suffix(".txt")
    if not record.exists():
        return None
    fields = (line.partition(": ") for line in record.read_text("utf-8").splitlines())
    return {name: value for name, found, value in fields if found}


def write_record(recording, line, recipe):
    """Beside the words, speaker and recipe, the recording's length in samples and its CRC-32, by which the content
    check sees that a recording changed after it was made."""
    crc = zlib.crc32(recording.read_bytes())
    recording.with_suffix(".txt").write_text(f"words: {line.words}\nspeaker: {line.speaker}\nrecipe: {recipe}\n"
                                             f"samples: {audio.ogg_samples(recording)}\ncrc32: {crc:08x}\n", "utf-8")


def outdated_recordings(lines, recordings):
    """The lines whose recording, by lower-case key, no longer speaks them, each with the reason."""
    found = ((line, outdated(line, read_record(recordings[line.key.lower()])))
             for line in lines if line.key.lower() in recordings)
    return [(line, reason) for line, reason in found if reason]


def outdated(line, record):
    """Why a recording with this record no longer speaks the line, or None while it does."""
    if record is None:
        return None
    if record.get("words") != line.words:
        return "its recording was made from other words"
    if record.get("speaker") != line.speaker:
        return f"its recording is of {record.get('speaker')}"
    return None
