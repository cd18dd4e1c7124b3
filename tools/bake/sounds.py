"""Gathers voices, music, effects and recordings into the resource store, and refuses the silent and the clipped."""

from pathlib import Path

import audio
import effects
import music
import voices
from audio import Clip
from problems import BakeError, Place, run

CLIPPED = -0.1
UNRECORDED = "unrecorded.tsv"
RECORDS = "recordings.tsv"


def bake_sounds(oven):
    def add(sound):
        key, place, make = sound
        recording = recordings.get(key.lower())
        if recording:
            ogg, place = recording, Place(recording)
            _check_format(recording, place, voices.RATE if key.lower() in spoken else audio.RATE)
        else:
            ogg = make()
        return key, ogg, place, _checked_seconds(oven, ogg, place)

    # Music comes first because it takes longest.
    lines = voices.spoken_lines(oven)
    sounds = music.find(oven) + voices.find(oven, lines) + effects.find(oven)
    recordings = {oven.key_of(path, "sound").lower(): path for path in oven.sources("sound", "*.ogg")}
    _set_aside_outdated(oven, lines, recordings)
    spoken = {line.key.lower() for line in lines}
    synthesised = {key.lower() for key, _, _ in sounds}
    sounds += [(oven.key_of(path, "sound"), Place(path), None)
               for key, path in recordings.items() if key not in synthesised]
    for key, ogg, place, seconds in oven.each(add, sounds):
        oven.add("sound", key, f"sounds/{key}.ogg", ogg, place, seconds)
    _ship_records(oven, recordings)


def _ship_records(oven, recordings):
    """RECORDS gives the content check, for each shipped recording whose record says so, its length in samples and
    its CRC-32 as they were when it was made, so that a recording changed since then is found. Like every shipped file,
    it names sources relative to content/, so that nothing of the machine that baked it ships."""
    listed = ""
    for key, path in sorted(recordings.items()):
        record = voices.read_record(path) or {}
        if "samples" in record and "crc32" in record:
            shipped = f"sounds/{oven.key_of(path, 'sound')}.ogg"
            listed += f"{oven.relative(path)}\t{shipped}\t{record['samples']}\t{record['crc32']}\n"
    oven.ship(RECORDS, oven.cached_text(".tsv", listed), Place(Path(__file__)))


def _set_aside_outdated(oven, lines, recordings):
    """A line whose words or speaker changed after it was recorded is synthesised until it is recorded again.
    UNRECORDED lists such lines for the content check."""
    listed = ""
    for line, reason in voices.outdated_recordings(lines, recordings):
        del recordings[line.key.lower()]
        oven.note(line.place, f"{line.key} is synthesised, as {reason}; record it again with tools/voices")
        listed += f"{oven.relative(line.place.path)}:{line.place.line}\t{line.key}\t{reason}\n"
    oven.ship(UNRECORDED, oven.cached_text(".tsv", listed), Place(Path(__file__)))


def _check_format(ogg, place, rate):
    with open(ogg, "rb") as file:
        head = file.read(35)
    # An Ogg stream's first page holds the codec's identification header.
    if head[:4] != b"OggS" or head[28:35] != b"\x01vorbis":
        raise BakeError(place, "the sound is not Ogg Vorbis")
    found = int(run(place, "sox", "--info", "-r", ogg))
    if found != rate:
        raise BakeError(place, f"the sound's sample rate is {found} Hz; it must be {rate} Hz")


def _checked_seconds(oven, ogg, place):
    def make(path):
        samples = audio.ogg_samples(ogg, place)
        clip = Clip.read(ogg, place)
        decoded = len(clip.samples) // clip.channels
        if decoded != samples:
            raise BakeError(place, f"the sound is damaged: it decodes to {decoded / clip.rate:.2f} s, while its "
                                   f"stream says {samples / clip.rate:.2f} s")
        if clip.peak < audio.SILENCE:
            raise BakeError(place, "the sound is silent")
        if clip.peak > CLIPPED or clip.held_at_peak():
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
