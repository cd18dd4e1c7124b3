"""Plays ABC notation with the sound font."""

import os
import re
import struct

from audio import Clip
from problems import BakeError, run

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
# The synthesiser starts SDL's audio as it starts, even when it only writes a file, and the sound server client that
# SDL loads leaves a folder in ~/.config/pulse and another in /tmp. SDL's dummy driver loads none.
NO_AUDIO_DEVICE = {"SDL_AUDIODRIVER": "dummy"}


def perform(lines, scratch, channels):
    """Plays (text, place) lines. Returns the sound, with its last notes dying away, and its written length."""
    abc, midi, wave = (scratch / f"tune.{suffix}" for suffix in ("abc", "mid", "wav"))
    abc.write_text("".join(text + "\n" for text, _ in lines), encoding="utf-8")
    place = lines[0][1]
    report = run(place, "abc2midi", abc, "-o", midi).decode(errors="replace")
    if complaint := re.search(r"(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", report):
        raise BakeError(lines[min(int(complaint[1]), len(lines)) - 1][1], complaint[2])
    if not midi.exists():
        raise BakeError(place, "no tune here; one starts with X:1")
    run(place, "fluidsynth", "-niq", "-g", 0.3, "-r", 44100, "-O", "float", "-C", 0,
        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.55", "-F", wave, SOUND_FONT, midi,
        env=os.environ | NO_AUDIO_DEVICE)
    return Clip.make(place, wave, ["highpass", 30], channels=channels), _written_seconds(midi.read_bytes())


def _written_seconds(midi):
    """The length of a MIDI file in one tempo, to the nearest eighth note: its tracks run on by a few ticks."""
    tracks, ticks_per_quarter = struct.unpack_from(">HH", midi, 10)
    at, end, quarter_seconds = 14, 0, 0.5

    def number():
        nonlocal at
        value = 0
        while True:
            value = value << 7 | midi[at] & 0x7f
            at += 1
            if midi[at - 1] < 0x80:
                return value

    for _ in range(tracks):
        stop = at + 8 + struct.unpack_from(">I", midi, at + 4)[0]
        at, ticks = at + 8, 0
        while at < stop:
            ticks += number()
            status, kind = midi[at:at + 2]
            if status == 0xff:
                at += 2
                size = number()
                if kind == 0x51:
                    quarter_seconds = int.from_bytes(midi[at:at + size]) / 1e6
                at += size
            else:
                at += 2 if status >> 4 in (0xc, 0xd) else 3
        end = max(end, ticks)
    return round(2 * end / ticks_per_quarter) / 2 * quarter_seconds
