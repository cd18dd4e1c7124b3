"""Measures the voiced lines as a listener would: how many words a recogniser mishears, and each speaker's pitch,
pace, loudness and peak. It compares the synthesised voice with the recordings, side by side.

    python tools/voices/measure.py [--speaker NAME] [--recorded-only] [--worst 12]

Needs transformers, torch and numpy in the Python that runs it, and downloads the recogniser from the model hub.
"""

import argparse
import fcntl
import hashlib
import json
import re
import statistics
import subprocess
import sys
from collections import defaultdict
from pathlib import Path

import numpy

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools/bake"))

import voices  # noqa: E402
from audio import Clip  # noqa: E402
from oven import Oven, default_cache  # noqa: E402

RECOGNISER = "openai/whisper-small"
HEARD_RATE = 16000
BATCH = 8
HEARD = default_cache() / "heard.json"
# Names that no recogniser can be expected to spell; a mishearing of one is no error.
NAMES = {"sereth", "tamsek", "dovran", "kellam", "corallune"}


def samples(path, rate=HEARD_RATE):
    raw = subprocess.run(["sox", "-V1", path, "-t", "f32", "-r", str(rate), "-c", "1", "-"], capture_output=True,
                         check=True).stdout
    return numpy.frombuffer(raw, numpy.float32)


def median_pitch(wave, rate=HEARD_RATE, lowest=60, highest=500):
    """The median of the fundamental frequency over the voiced and loud frames, by autocorrelation."""
    frame, hop = int(0.04 * rate), int(0.01 * rate)
    window = numpy.hanning(frame)
    loud = numpy.sqrt(numpy.mean(wave ** 2))
    shortest, longest = rate // highest, rate // lowest
    found = []
    for start in range(0, len(wave) - frame, hop):
        part = wave[start:start + frame] * window
        if numpy.sqrt(numpy.mean(part ** 2)) < 0.3 * loud:
            continue
        correlation = numpy.correlate(part, part, "full")[frame - 1:]
        lag = shortest + int(numpy.argmax(correlation[shortest:longest]))
        if correlation[lag] > 0.5 * correlation[0]:
            found.append(rate / lag)
    return statistics.median(found) if found else 0


def errors(said, heard):
    """Word errors of `heard` against `said`, and the number of words that count. A name may be heard as any one to
    three words, or as none, at no cost."""
    count = sum(word not in NAMES for word in said)
    # distance[i][j]: the errors of said[:i] against heard[:j].
    distance = [[0] * (len(heard) + 1) for _ in range(len(said) + 1)]
    for j in range(len(heard) + 1):
        distance[0][j] = j
    for i, word in enumerate(said, 1):
        for j in range(len(heard) + 1):
            if word in NAMES:
                distance[i][j] = min(distance[i - 1][k] for k in range(max(j - 3, 0), j + 1))
                continue
            best = distance[i - 1][j] + 1
            if j:
                best = min(best, distance[i][j - 1] + 1, distance[i - 1][j - 1] + (heard[j - 1] != word))
            distance[i][j] = best
    return distance[-1][-1], count


def _keep_heard(known):
    """Adds to what other runs have kept meanwhile, and returns the whole."""
    HEARD.parent.mkdir(parents=True, exist_ok=True)
    with open(HEARD.with_suffix(".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        kept = json.loads(HEARD.read_text()) if HEARD.exists() else {}
        kept.update(known)
        HEARD.with_suffix(".new").write_text(json.dumps(kept, indent=0))
        HEARD.with_suffix(".new").replace(HEARD)
    return kept


class Ear:
    def __init__(self):
        from transformers import pipeline

        self.pipe = pipeline("automatic-speech-recognition", model=RECOGNISER, device="cpu")
        self.normalise = self.pipe.tokenizer.normalize

    def words(self, text):
        return self.normalise(text).split()

    def hear(self, paths):
        """What the recogniser hears in each file. It is slow, so what it heard is kept by the file's contents."""
        known = json.loads(HEARD.read_text()) if HEARD.exists() else {}
        digests = [f"{RECOGNISER} {hashlib.sha256(path.read_bytes()).hexdigest()}" for path in paths]
        new = [(digest, path) for digest, path in dict(zip(digests, paths)).items() if digest not in known]
        for start in range(0, len(new), BATCH):
            batch = new[start:start + BATCH]
            # A line is short; a longer answer is a recogniser that repeats itself.
            heard = self.pipe([{"raw": samples(path), "sampling_rate": HEARD_RATE} for _, path in batch],
                              batch_size=BATCH, generate_kwargs={"language": "en", "max_new_tokens": 80})
            known.update((digest, result["text"].strip()) for (digest, _), result in zip(batch, heard))
            known = _keep_heard(known)
            print(f"heard {start + len(batch)} of {len(new)} new clips", file=sys.stderr)
        return [known[digest] for digest in digests]


def names_as_words(text):
    return re.sub(r"\b(" + "|".join(NAMES) + r")'s\b", r"\1", text, flags=re.IGNORECASE)


def measure(ear, line, path, heard):
    said = ear.words(names_as_words(line.words))
    wrong, count = errors(said, ear.words(names_as_words(heard)))
    clip = Clip.read(path)
    return {"wrong": wrong, "count": count, "heard": heard, "pitch": median_pitch(samples(path)),
            "pace": len(said) / clip.seconds, "loudness": clip.loudness()[0], "peak": clip.peak,
            "seconds": clip.seconds}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=Path, default=PROJECT / "content")
    parser.add_argument("--speaker", action="append")
    parser.add_argument("--recorded-only", action="store_true", help="leave out the synthesised voice")
    parser.add_argument("--worst", type=int, default=12, help="how many of the worst lines to show")
    options = parser.parse_args()

    oven = Oven(options.content, None, default_cache())
    lines = [line for line in voices.spoken_lines(oven) if not options.speaker or line.speaker in options.speaker]
    sources = {"recorded": [options.content / "sound" / f"{line.key}.ogg" for line in lines]}
    if not options.recorded_only:
        # The bake's own synthesis, from its cache when it has made the line before.
        sources = {"synthesised": [make() for _, _, make in voices.find(oven, lines)], **sources}

    ear = Ear()
    results = {}
    for kind, paths in sources.items():
        present = [(line, path) for line, path in zip(lines, paths) if path.exists()]
        heard = ear.hear([path for _, path in present])
        results[kind] = [(line, measure(ear, line, path, text)) for (line, path), text in zip(present, heard)]

    print(f"{'speaker':12}{'lines':>6}{'words':>6}" + "".join(
        f"  {kind[:5]:>5} WER  pitch Hz  words/s   LUFS  peak" for kind in results))
    by_speaker = {kind: defaultdict(list) for kind in results}
    for kind, measured in results.items():
        for line, figures in measured:
            by_speaker[kind][line.speaker].append(figures)
    for speaker in voices.VOICES:
        row = ""
        for kind in results:
            figures = by_speaker[kind][speaker]
            if not figures:
                row += " " * 45
                continue
            rate = 100 * sum(f["wrong"] for f in figures) / max(sum(f["count"] for f in figures), 1)
            row += (f"  {rate:8.1f} %{statistics.median(f['pitch'] for f in figures):10.0f}"
                    f"{statistics.median(f['pace'] for f in figures):9.2f}"
                    f"{statistics.median(f['loudness'] for f in figures):7.1f}"
                    f"{max(f['peak'] for f in figures):6.1f}")
        figures = by_speaker[next(iter(results))][speaker]
        if figures:
            print(f"{speaker:12}{len(figures):6}{sum(f['count'] for f in figures):6}{row}")

    for kind, measured in results.items():
        worst = sorted((item for item in measured if item[1]["wrong"]), key=lambda item: -item[1]["wrong"])
        print(f"\nThe {kind} lines heard worst:")
        for line, figures in worst[:options.worst]:
            print(f"  {line.key} {line.speaker} ({figures['wrong']}/{figures['count']}): {line.words!r}"
                  f" heard as {figures['heard']!r}")

    recorded = [path for path in sources["recorded"] if path.exists()]
    size = sum(path.stat().st_size + path.with_suffix(".txt").stat().st_size for path in recorded
               if path.with_suffix(".txt").exists())
    print(f"\n{len(recorded)} of {len(lines)} lines recorded, {size / 2**20:.2f} MiB with their records, "
          f"{sum(f['seconds'] for _, f in results['recorded']):.0f} s")


if __name__ == "__main__":
    main()
