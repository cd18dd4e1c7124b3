"""Sound in memory: measuring it, mixing it, and passing it through sox."""

import math
import operator
from array import array
from pathlib import Path
from typing import NamedTuple

from problems import BakeError, Place, run

PEAK_LIMIT = -2.5  # Decibels; leaves room for the encoder's overshoot and for the mix.
SILENCE = -50
RATE = 44100  # Of music and effects.


def _crc_table():
    table = []
    for byte in range(256):
        value = byte << 24
        for _ in range(8):
            value = (value << 1) ^ 0x04C11DB7 if value & 0x80000000 else value << 1
        table.append(value & 0xFFFFFFFF)
    return table


_CRC = _crc_table()


def _ogg_checksum(page):
    value = 0
    for byte in page:
        value = ((value << 8) & 0xFFFFFFFF) ^ _CRC[(value >> 24) ^ byte]
    return value


def ogg_samples(path, place=None):
    """The length in samples that an Ogg file's last page gives, once every page is found whole: its checksum right,
    in order, and the last one ending the stream. Anything else stops the bake, naming the file."""
    place = place or Place(path)
    data = Path(path).read_bytes()
    start, sequence, samples, ended = 0, 0, 0, False
    while start < len(data):
        head = data[start:start + 27]
        if len(head) < 27 or head[:4] != b"OggS" or ended:
            raise BakeError(place, f"the sound is damaged at byte {start}: no Ogg page begins there")
        size = 27 + head[26] + sum(data[start + 27:start + 27 + head[26]])
        page = bytearray(data[start:start + size])
        if len(page) < size:
            raise BakeError(place, f"the sound is cut short: its last page, at byte {start}, is not whole")
        written = int.from_bytes(page[22:26], "little")
        page[22:26] = bytes(4)
        if _ogg_checksum(page) != written:
            raise BakeError(place, f"the sound is damaged: its page at byte {start} fails its checksum")
        if int.from_bytes(head[18:22], "little") != sequence:
            raise BakeError(place, f"the sound is damaged: a page is missing before byte {start}")
        granule = int.from_bytes(head[6:14], "little", signed=True)
        samples = granule if granule >= 0 else samples
        ended = bool(head[5] & 4)
        sequence += 1
        start += size
    if not ended:
        raise BakeError(place, "the sound is cut short: its stream has no end")
    return samples


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def _power(samples):
    return sum(map(operator.mul, samples, samples)) / max(len(samples), 1)


def _raw(rate, channels):
    return "-t", "f32", "-r", rate, "-c", channels, "-"


class Clip(NamedTuple):
    samples: array  # Floats, with the channels interleaved.
    rate: int
    channels: int
    place: Place

    @staticmethod
    def make(place, source, effects=(), rate=RATE, channels=1):
        """What sox makes of a file, or of nothing when the source is "-n"."""
        shape = ("-r", rate) if source == "-n" else ()
        data = run(place, "sox", "-R", "-V1", *shape, source, *_raw(rate, channels), *effects)
        return Clip(array("f", data), rate, channels, place)

    @staticmethod
    def read(path, place=None):
        place = place or Place(path)
        rate, channels = (int(run(place, "sox", "--info", what, path)) for what in ("-r", "-c"))
        return Clip.make(place, path, rate=rate, channels=channels)

    def write(self, path, quality):
        run(self.place, "sox", "-R", *_raw(self.rate, self.channels), "-C", quality, "--comment", "", path,
            feed=self.samples.tobytes())

    def through(self, *effects):
        raw = _raw(self.rate, self.channels)
        data = run(self.place, "sox", "-R", "-V1", *raw, *raw, *effects, feed=self.samples.tobytes())
        return self._replace(samples=array("f", data))

    @property
    def seconds(self):
        return len(self.samples) / self.channels / self.rate

    @property
    def peak(self):
        return decibels(max(max(self.samples, default=0), -min(self.samples, default=0)))

    def held_at_peak(self, near=-2, longest=0.001, fall=-12, times=3):
        """Whether the sound has flat tops, as a clipped one has, even once an encoder's ripple roughens them: at
        least `times` runs of one sign and at least `longest` seconds within `near` dB of the peak, falling on both
        sides by `fall` dB within a quarter of the run's length. A crest of a smooth wave that stays as long near
        its top takes half its length again to fall so far."""
        channel = self.samples[::self.channels]
        peak = max(map(abs, channel), default=0)
        top, bottom = peak * 10 ** (near / 20), peak * 10 ** (fall / 20)
        held, start = 0, None
        for index, value in enumerate(channel):
            sign = 1 if value >= top else -1 if value <= -top else 0
            if start is not None and sign != start[1]:
                first, run_sign = start
                length = index - first
                if length >= longest * self.rate:
                    edge = max(length // 4, 1)
                    before = channel[max(first - edge, 0):first]
                    after = channel[index:index + edge]
                    held += all(side and min(value * run_sign for value in side) < bottom for side in (before, after))
                start = None
            if sign and start is None:
                start = index, sign
        return held >= times

    @property
    def seam(self):
        """The step from the last sample to the first, against the largest step nearby. Far above 1 is a click."""
        around = self.samples[-200 * self.channels::self.channels] + self.samples[:200 * self.channels:self.channels]
        steps = [abs(after - before) for before, after in zip(around, around[1:])]
        return steps.pop(len(steps) // 2) / max(*steps, 1e-3)

    def envelope(self, steps_per_second):
        """The root mean square of each step."""
        size = round(self.rate / steps_per_second) * self.channels
        return [math.sqrt(_power(self.samples[start:start + size])) for start in range(0, len(self.samples), size)]

    def loudness(self):
        """In LUFS (ITU-R BS.1770) as heard from two speakers: over the whole clip, and in its loudest 0.4 s."""
        weighted = self.through("gain", -6, "highpass", 38, "0.5q", "treble", 4, 1500, "0.7071q", "pad", 0, 0.3)
        tenths = [(2 * level) ** 2 for level in weighted.envelope(10)]
        blocks = [2 * sum(tenths[start:start + 4]) / 4 for start in range(max(len(tenths) - 3, 1))]
        gate = sum(blocks) / len(blocks) / 10
        heard = [block for block in blocks if block >= gate]
        return tuple(decibels(math.sqrt(power)) - 0.691 for power in (sum(heard) / len(heard), max(blocks)))

    def louder(self, gain):
        """By `gain` decibels, or as near to that as its peaks allow."""
        if self.peak < SILENCE - 30:
            raise BakeError(self.place, "the sound is silent")
        return self.through("gain", min(gain, PEAK_LIMIT - self.peak))

    def mix_in(self, other, seconds=0):
        start = self._index(seconds)
        end = start + len(other.samples)
        self.samples.extend([0] * (end - len(self.samples)))
        self.samples[start:end] = array("f", map(operator.add, self.samples[start:end], other.samples))

    def looped(self, seconds):
        """Whatever rings on past the end is mixed into the start, as it would be heard on a second pass."""
        size = self._index(seconds)
        loop = self._replace(samples=self.samples[:size] + array("f", [0]) * (size - len(self.samples)))
        for start in range(size, len(self.samples), size):
            loop.mix_in(self._replace(samples=self.samples[start:start + size]))
        return loop

    def trimmed(self):
        """Without the quiet at its end."""
        floor = f"{min(self.peak - 46, -1):.1f}d"
        return self.through("reverse", "silence", 1, 0.002, floor, "fade", "t", 0.01, "reverse")

    def _index(self, seconds):
        return round(seconds * self.rate) * self.channels
