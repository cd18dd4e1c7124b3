"""Measures the voiced lines as a listener would: how many words a recogniser mishears, and each speaker's pitch,
pace, loudness and peak. It compares the synthesised voice with the recordings, side by side.

    python tools/voices/measure.py [--speaker NAME] [--recorded-only] [--also NAME=FOLDER] [--unshifted]

Beside the words and pitch, it measures who seems to speak, with a speaker encoder, and how sharp the voice's glottal
pulses are. Needs transformers, torch, resemblyzer, scipy and numpy in the Python that runs it, and downloads the
recogniser from the model hub; --unshifted needs what tools/voices needs too.
"""

import argparse
import difflib
import fcntl
import hashlib
import json
import re
import statistics
import subprocess
import sys
import tempfile
from collections import defaultdict
from pathlib import Path

import numpy

PROJECT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(PROJECT / "tools/voices"), str(PROJECT / "tools/bake")]

import recorder  # noqa: E402
import voices  # noqa: E402
from audio import Clip  # noqa: E402
from oven import Oven, default_cache  # noqa: E402

RECOGNISER = "openai/whisper-small"
HEARD_RATE = 16000
BATCH = 8
HEARD = default_cache() / "heard.json"
# Names that no recogniser can be expected to spell; a mishearing of one is no error.
NAMES = {"sereth", "tamsek", "dovran", "kellam", "corallune"}
# A quiet inside a line longer than this, in seconds, sounds like a line that has stopped. The recorder shortens
# each to its own LONGEST_PAUSE, under this.
STOPPING_PAUSE = 0.6
# The lowest tenth of pitch that each line of a child keeps: under it, the line dips into a grown voice's range, as a
# creaky end of a sentence does.
CHILDREN = recorder.CHILDREN
LOWEST_CHILD_PITCH = 150


def samples(path, rate=HEARD_RATE):
    """A file's first channel as floats, at `rate`, or at its own rate when that is None."""
    rate = ["-r", str(rate)] if rate else []
    raw = subprocess.run(["sox", "-V1", path, "-t", "f32", *rate, "-c", "1", "-"], capture_output=True,
                         check=True).stdout
    return numpy.frombuffer(raw, numpy.float32)


def pitches(wave, rate=HEARD_RATE):
    """The pitch of each voiced step of 10 ms, as the recorder finds it to shift it."""
    found = recorder.pitch_track(wave, rate)[1]
    return found[found > 0]


def _period(part, rate, lowest=60, highest=500):
    """The lag, in samples, at which a frame repeats itself most, by autocorrelation; None for a frame that is not
    voiced."""
    correlation = numpy.correlate(part, part, "full")[len(part) - 1:]
    shortest, longest = rate // highest, rate // lowest
    lag = shortest + int(numpy.argmax(correlation[shortest:longest]))
    return lag if correlation[lag] > 0.5 * correlation[0] else None


def residual_kurtosis(wave, rate=HEARD_RATE):
    """How sharp the glottal pulses are: the median, over voiced frames, of the excess kurtosis of what is left once
    linear prediction takes the vocal tract away. A natural voice gives about 4; a phase vocoder smears the pulses
    towards noise, near 0."""
    from scipy.linalg import solve_toeplitz
    from scipy.signal import lfilter
    from scipy.stats import kurtosis

    frame, hop, order = int(0.03 * rate), int(0.01 * rate), 2 + rate // 1000
    window = numpy.hanning(frame)
    loud = numpy.sqrt(numpy.mean(wave ** 2))
    emphasised = lfilter([1, -0.97], [1], wave)
    found = []
    for start in range(0, len(wave) - frame, hop):
        part = emphasised[start:start + frame]
        whole = wave[start:start + frame]
        if numpy.sqrt(numpy.mean(whole ** 2)) < 0.3 * loud or _period(whole, rate) is None:
            continue
        windowed = part * window
        correlation = numpy.correlate(windowed, windowed, "full")[frame - 1:frame + order]
        if correlation[0] <= 0:
            continue
        correlation[0] *= 1 + 1e-6
        coefficients = solve_toeplitz(correlation[:order], correlation[1:order + 1])
        residual = lfilter(numpy.concatenate([[1], -coefficients]), [1], part)[order:]
        found.append(kurtosis(residual))
    return statistics.median(found) if found else 0


def longest_pause(wave, rate=HEARD_RATE):
    """The longest quiet between the first sound and the last, in seconds: 40 dB under the loudest 10 ms."""
    quiet, step = recorder.quiet_steps(wave, rate)
    sounding = numpy.flatnonzero(~quiet)
    if len(sounding) < 2:
        return 0
    return (numpy.diff(sounding).max() - 1) * step / rate


class Encoder:
    """Who is speaking, as the Resemblyzer speaker encoder hears it: a unit vector for each clip."""

    def __init__(self):
        import torch

        # Its weights are an old-style pickle, which torch now loads only when told that it may run pickled code.
        load = torch.load
        torch.load = lambda *arguments, **options: load(*arguments, **{**options, "weights_only": False})
        try:
            from resemblyzer import VoiceEncoder

            self.encoder = VoiceEncoder("cpu", verbose=False)
        finally:
            torch.load = load

    def embed(self, path):
        from resemblyzer import preprocess_wav

        return self.encoder.embed_utterance(preprocess_wav(samples(path), HEARD_RATE))


def alike(embeddings):
    """How alike two speakers sound: the cosine of the means of their clips' embeddings."""
    means = {name: numpy.mean(found, axis=0) for name, found in embeddings.items()}
    means = {name: mean / numpy.linalg.norm(mean) for name, mean in means.items()}
    return {(one, other): float(means[one] @ means[other]) for one in means for other in means}


def self_alike(found):
    """How alike one speaker's lines sound to one another: the median cosine over every pair of them."""
    found = numpy.array(found)
    pairs = found @ found.T
    return float(numpy.median(pairs[numpy.triu_indices(len(found), 1)])) if len(found) > 1 else 1


def errors(said, heard, dropped_name=0):
    """Word errors of `heard` against `said`, and the number of words that count. A name may be heard as any one to
    three words at no cost, and as none at the cost of `dropped_name`."""
    count = sum(word not in NAMES for word in said)
    # distance[i][j]: the errors of said[:i] against heard[:j].
    distance = [[0] * (len(heard) + 1) for _ in range(len(said) + 1)]
    for j in range(len(heard) + 1):
        distance[0][j] = j
    for i, word in enumerate(said, 1):
        for j in range(len(heard) + 1):
            if word in NAMES:
                distance[i][j] = min(distance[i - 1][k] + (k == j) * dropped_name for k in range(max(j - 3, 0), j + 1))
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
    wave = samples(path)
    found = pitches(wave)
    return {"wrong": wrong, "count": count, "heard": heard, "pitch": float(numpy.median(found)) if len(found) else 0,
            "low": float(numpy.percentile(found, 10)) if len(found) else 0, "pace": len(said) / clip.seconds,
            "loudness": clip.loudness()[0], "peak": clip.peak, "true peak": recorder.true_peak(samples(path, None)),
            "seconds": clip.seconds, "pause": longest_pause(wave), "pulses": residual_kurtosis(wave)}


def unshifted(oven, line, model):
    """The line spoken by a neural voice as it is, with no shift nor change of pace, kept by voice and words."""
    words = voices.speakable(line.words, voices.read_spellings(oven))
    digest = hashlib.sha256(f"{model} {words}".encode()).hexdigest()[:16]
    path = default_cache() / "unshifted" / f"{digest}.ogg"
    if not path.exists():
        path.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory() as scratch:
            recorder.speak(line, words, voices.Recipe(model), None, Path(scratch)).write(path, 3)
    return path


def faults(ear, line, path, heard):
    """What counts against a take of a line, worst first, for choosing among takes: its word errors, the names it
    drops, whether it breaks the children's lowest pitch or the true peak, and how unlike its names the nearest
    words heard are spelled."""
    said = ear.words(names_as_words(line.words))
    heard = ear.words(names_as_words(heard))
    wrong, _ = errors(said, heard)
    figures = measure(ear, line, path, " ".join(heard))
    pieces = heard + ["".join(pair) for pair in zip(heard, heard[1:])]
    unlike = sum(1 - max((difflib.SequenceMatcher(None, name, piece).ratio() for piece in pieces), default=0)
                 for name in said if name in NAMES)
    return (wrong, errors(said, heard, dropped_name=1)[0] - wrong,
            line.speaker in CHILDREN and figures["low"] < LOWEST_CHILD_PITCH,
            figures["true peak"] > recorder.TRUE_PEAK_LIMIT, round(unlike, 2))


def _model_of(path):
    record = voices.read_record(path)
    return record and record.get("recipe", "").split(" ")[0]


def _summary(speaker, figures, embeddings, base):
    rate = 100 * sum(f["wrong"] for f in figures) / max(sum(f["count"] for f in figures), 1)
    low = f"{min(f['low'] for f in figures):5.0f}" if speaker in CHILDREN else " " * 5
    row = (f"{rate:7.1f} %{statistics.median(f['pitch'] for f in figures):7.0f}{low}"
           f"{statistics.median(f['pace'] for f in figures):7.2f}{statistics.median(f['loudness'] for f in figures):7.1f}"
           f"{max(f['peak'] for f in figures):6.1f}{max(f['true peak'] for f in figures):6.1f}"
           f"{max(f['pause'] for f in figures):6.2f}"
           f"{statistics.median(f['pulses'] for f in figures):7.2f}")
    row += f"{base:7.2f}{100 * (statistics.median(f['pulses'] for f in figures) / base - 1):+6.0f} %" if base else " " * 15
    return row + f"{self_alike(embeddings):7.2f}" if embeddings else row


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", type=Path, default=PROJECT / "content")
    parser.add_argument("--speaker", action="append")
    parser.add_argument("--recorded-only", action="store_true", help="leave out the synthesised voice")
    parser.add_argument("--also", action="append", default=[], metavar="NAME=FOLDER",
                        help="measure beside them the recordings in another folder laid out as content/sound, such "
                             "as an older version's")
    parser.add_argument("--unshifted", action="store_true",
                        help="compare each speaker's pulses with its neural voice's, spoken as it is")
    parser.add_argument("--worst", type=int, default=12, help="how many of the worst lines to show")
    options = parser.parse_args()

    oven = Oven(options.content, None, default_cache())
    lines = [line for line in voices.spoken_lines(oven) if not options.speaker or line.speaker in options.speaker]
    sources = {}
    if not options.recorded_only:
        # The bake's own synthesis, from its cache when it has made the line before.
        sources["synthesised"] = [make() for _, _, make in voices.find(oven, lines)]
    for name, _, folder in (also.partition("=") for also in options.also):
        sources[name] = [Path(folder) / f"{line.key}.ogg" for line in lines]
    sources["recorded"] = [options.content / "sound" / f"{line.key}.ogg" for line in lines]

    ear, encoder = Ear(), Encoder()
    results, embeddings, bases = {}, {}, {}
    for kind, paths in sources.items():
        present = [(line, path) for line, path in zip(lines, paths) if path.exists()]
        heard = ear.hear([path for _, path in present])
        results[kind] = [(line, measure(ear, line, path, text)) for (line, path), text in zip(present, heard)]
        embeddings[kind] = defaultdict(list)
        for line, path in present:
            embeddings[kind][line.speaker].append(encoder.embed(path))
        if options.unshifted and kind != "synthesised":
            models = defaultdict(list)
            for line, path in present:
                if _model_of(path):
                    models[line.speaker].append(residual_kurtosis(samples(unshifted(oven, line, _model_of(path)))))
            bases[kind] = {speaker: statistics.median(found) for speaker, found in models.items()}

    heading = (f"{'speaker':12}{'lines':>6}{'words':>6}{'WER':>9}{'pitch':>7}{'low':>5}{'words':>7}{'LUFS':>7}"
               f"{'peak':>6}{'dBTP':>6}{'pause':>6}{'pulses':>7}{'base':>7}{'change':>8}{'self':>7}")
    for kind, measured in results.items():
        by_speaker = defaultdict(list)
        for line, figures in measured:
            by_speaker[line.speaker].append(figures)
        print(f"\n{kind}: word errors, median pitch (Hz), a child's lowest tenth of pitch in its lowest line, words a "
              f"second, median LUFS, highest peak and true peak, longest pause (s), median residual kurtosis, of the "
              f"unshifted voice, and how alike a speaker's lines are")
        print(heading)
        for speaker in voices.VOICES:
            figures = by_speaker[speaker]
            if figures:
                base = bases.get(kind, {}).get(speaker)
                print(f"{speaker:12}{len(figures):6}{sum(f['count'] for f in figures):6}"
                      f"{_summary(speaker, figures, embeddings[kind][speaker], base)}")
        pairs = alike(embeddings[kind])
        speakers = [speaker for speaker in voices.VOICES if speaker in embeddings[kind]]
        print(f"{kind}: how alike the speakers sound (cosine of their mean embeddings)")
        print(" " * 12 + "".join(f"{speaker:>12}" for speaker in speakers))
        for one in speakers:
            print(f"{one:12}" + "".join(f"{pairs[one, other]:12.2f}" for other in speakers))
        most = max((pair for pair in pairs if pair[0] < pair[1]), key=pairs.get, default=None)
        if most:
            print(f"most alike: {most[0]} and {most[1]}, {pairs[most]:.2f}")

    for kind, measured in results.items():
        worst = sorted((item for item in measured if item[1]["wrong"]), key=lambda item: -item[1]["wrong"])
        print(f"\nThe {kind} lines heard worst:")
        for line, figures in worst[:options.worst]:
            print(f"  {line.key} {line.speaker} ({figures['wrong']}/{figures['count']}): {line.words!r}"
                  f" heard as {figures['heard']!r}")
        instructions = [(line, figures) for line, figures in measured
                        if figures["wrong"] and line.place.path.suffix == ".csv" and line.place.path.parent.name == "sound"]
        print(f"The {kind} lines without a caption that were misheard: {len(instructions)}")
        for line, figures in instructions:
            print(f"  {line.key}: {line.words!r} heard as {figures['heard']!r}")
        paused = [(line, figures["pause"]) for line, figures in measured if figures["pause"] > STOPPING_PAUSE]
        print(f"The {kind} lines with a pause over {STOPPING_PAUSE} s: " +
              (", ".join(f"{line.key} {pause:.2f} s" for line, pause in paused) or "none"))
        low = [(line, figures["low"]) for line, figures in measured
               if line.speaker in CHILDREN and figures["low"] < LOWEST_CHILD_PITCH]
        print(f"The {kind} lines of a child with a lowest tenth of pitch under {LOWEST_CHILD_PITCH} Hz: " +
              (", ".join(f"{line.key} {pitch:.0f} Hz" for line, pitch in low) or "none"))
        peaked = [(line, figures["true peak"]) for line, figures in measured
                  if figures["true peak"] > recorder.TRUE_PEAK_LIMIT]
        print(f"The {kind} lines with a true peak over {recorder.TRUE_PEAK_LIMIT} dBTP: " +
              (", ".join(f"{line.key} {peak:.2f} dBTP" for line, peak in peaked) or "none"))

    recorded = [path for path in sources["recorded"] if path.exists()]
    size = sum(path.stat().st_size + path.with_suffix(".txt").stat().st_size for path in recorded
               if path.with_suffix(".txt").exists())
    print(f"\n{len(recorded)} of {len(lines)} lines recorded, {size / 2**20:.2f} MiB with their records, "
          f"{sum(f['seconds'] for _, f in results['recorded']):.0f} s")


if __name__ == "__main__":
    main()
