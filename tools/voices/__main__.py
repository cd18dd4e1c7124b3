"""Records the voiced lines with neural voices, as Ogg files under content/sound/ that the bake ships as they are.

Each speaker's recipe is in tools/bake/voices.py. Beside each recording, a .txt file keeps the words, speaker and
recipe it was made from; the bake uses a recording only while its words and speaker still match the script.

Needs piper-tts, huggingface_hub, praat-parselmouth and numpy in the Python that runs it, and sox; see docs/sound.md.
"""

import argparse
import concurrent.futures
import functools
import os
import sys
import tempfile
import wave
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools/bake"))

import voices  # noqa: E402
from audio import Clip  # noqa: E402
from oven import Oven, default_cache  # noqa: E402
from problems import BakeError  # noqa: E402

MODELS = "rhasspy/piper-voices"
QUALITY = 3
THREADS = 2
# The longest quiet that a line may hold between its words, in seconds; a longer one is shortened to this.
LONGEST_PAUSE = 0.5


def lines_of(content):
    oven = Oven(content, None, default_cache())
    return oven, voices.spoken_lines(oven)


def recording_of(content, line):
    return content / "sound" / f"{line.key}.ogg"


@functools.cache
def _model(name, folder):
    """A neural voice by its name, such as en_GB-cori-high, from a folder or else from the model hub."""
    import onnxruntime
    from piper import PiperVoice

    if folder:
        path = folder / f"{name}.onnx"
    else:
        from huggingface_hub import hf_hub_download

        language, speaker, quality = name.split("-")
        stem = f"{language[:2]}/{language}/{speaker}/{quality}/{name}.onnx"
        path = Path(hf_hub_download(MODELS, stem))
        hf_hub_download(MODELS, stem + ".json")
    voice = PiperVoice.load(path, config_path=f"{path}.json")
    # Lines are recorded several at once, so each takes a few cores, not all of them.
    threads = onnxruntime.SessionOptions()
    threads.intra_op_num_threads = THREADS
    voice.session = onnxruntime.InferenceSession(str(path), sess_options=threads, providers=["CPUExecutionProvider"])
    return voice


def shifted(recipe, path):
    """The voice raised or lowered by pitch-synchronous overlap-add, which moves whole glottal pulses and so keeps
    their shape: the pitch by `pitch` semitones, its swings widened by `swing`, and the formants by `formants`."""
    import parselmouth
    from parselmouth.praat import call

    sound = parselmouth.Sound(str(path))
    if not (recipe.pitch or recipe.formants or recipe.swing != 1):
        return sound
    lowest, highest = 60, 600
    median = call(sound.to_pitch(pitch_floor=lowest, pitch_ceiling=highest), "Get quantile", 0, 0, 0.5, "Hertz")
    return call(sound, "Change gender", lowest, highest, 2 ** (recipe.formants / 12), median * 2 ** (recipe.pitch / 12),
                recipe.swing, 1)


def quiet_steps(samples, rate):
    """Which steps of 10 ms are quiet, 40 dB under the loudest one, and how many samples a step holds. The measure of
    the recordings finds their pauses so too."""
    import numpy

    step = rate // 100
    frames = len(samples) // step
    levels = numpy.sqrt(numpy.mean(samples[:frames * step].reshape(frames, step) ** 2, axis=1))
    return levels < levels.max() * 10 ** (-40 / 20), step


def without_long_pauses(samples, rate, longest=LONGEST_PAUSE):
    """The samples with each quiet between words longer than `longest` cut down to it, through a short crossfade."""
    import numpy

    quiet, step = quiet_steps(samples, rate)
    cuts, start = [], None
    for index, still in enumerate(quiet):
        if still and start is None:
            start = index
        elif not still and start is not None:
            if start > 0 and (index - start) * step > longest * rate:
                cuts.append((start * step, index * step))
            start = None
    fade = step
    kept, end = [], 0
    for first, last in cuts:
        keep = int(longest * rate) // 2
        kept.append(samples[end:first + keep])
        end = last - keep
    kept.append(samples[end:])
    joined = kept[0]
    for part in kept[1:]:
        ramp = numpy.linspace(0, 1, fade)
        joined = numpy.concatenate([joined[:-fade], joined[-fade:] * (1 - ramp) + part[:fade] * ramp, part[fade:]])
    return joined


def speak(line, words, recipe, folder, scratch):
    """The line as the recipe says it, at the voices' rate, level and length."""
    import parselmouth
    from piper import SynthesisConfig

    spoken = scratch / "spoken.wav"
    with wave.open(str(spoken), "wb") as file:
        _model(recipe.model, folder).synthesize_wav(words, file, SynthesisConfig(length_scale=recipe.length))
    sound = shifted(recipe, spoken)
    paced = scratch / "paced.wav"
    samples = without_long_pauses(sound.values[0], int(sound.sampling_frequency))
    # A shift may carry a peak past full scale; the level is set afterwards, so lower it rather than clip it.
    samples = samples * min(1, 0.9 / abs(samples).max())
    parselmouth.Sound(samples, sound.sampling_frequency).save(str(paced), "WAV")
    clip = Clip.make(line.place, paced, ["highpass", 70, *recipe.effects, "rate", voices.RATE,
                                         "silence", 1, 0.005, "-50d", "pad", 0.03,
                                         # Gently, so that the peaks let every line reach the voices' level.
                                         "norm", -3, "compand", "0.003,0.1", "6:-60,-60,-22,-22,0,-9", 0, -90, 0.005],
                     voices.RATE)
    clip = clip.trimmed().through("pad", 0, 0.08)
    gain = voices.LOUDNESS - clip.loudness()[0]
    if gain > 0:
        # Raised by `gain`, with a quick limiter that holds the few sharp peaks under the voices' limit.
        knee = -3 - gain
        clip = clip.through("compand", "0,0.05", f"-90,{-90 + gain:.2f},{knee:.2f},-3,0,-2.6", 0, -90, 0.003)
    return clip.louder(voices.LOUDNESS - clip.loudness()[0])


def record(content, line, words, folder):
    recipe = voices.VOICES[line.speaker].recipe
    path = recording_of(content, line)
    with tempfile.TemporaryDirectory() as scratch:
        clip = speak(line, words, recipe, folder, Path(scratch))
        path.parent.mkdir(parents=True, exist_ok=True)
        clip.write(path, QUALITY)
    voices.write_record(path, line, recipe)
    return path


def wanted(content, line, everything):
    """Whether a line has no recording from its words, speaker and today's recipe."""
    path = recording_of(content, line)
    if everything or not path.exists():
        return True
    record = voices.read_record(path)
    recipe = str(voices.VOICES[line.speaker].recipe)
    return record is None or voices.outdated(line, record) is not None or record.get("recipe") != recipe


def main():
    parser = argparse.ArgumentParser(prog="voices", description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("keys", nargs="*", help="record only these lines, by key (Vo/111)")
    parser.add_argument("--content", type=Path, default=PROJECT / "content")
    parser.add_argument("--models", type=Path, help="a folder of .onnx voices, in place of the model hub")
    parser.add_argument("--speaker", action="append", help="record only this speaker's lines")
    parser.add_argument("--all", action="store_true", help="record again even what is up to date")
    parser.add_argument("--jobs", type=int, default=max(os.cpu_count() // THREADS, 1), help="lines recorded at once")
    options = parser.parse_args()

    oven, lines = lines_of(options.content)
    spellings = voices.read_spellings(oven)
    keys = {key.lower() for key in options.keys}
    chosen = [line for line in lines
              if (not keys or line.key.lower() in keys) and (not options.speaker or line.speaker in options.speaker)
              and (keys or wanted(options.content, line, options.all))]
    with concurrent.futures.ProcessPoolExecutor(options.jobs) as pool:
        work = {pool.submit(record, options.content, line, voices.speakable(line.words, spellings), options.models):
                line for line in chosen}
        failed = 0
        for number, done in enumerate(concurrent.futures.as_completed(work), 1):
            line = work[done]
            try:
                path = done.result()
            except BakeError as error:
                print(error, file=sys.stderr)
                failed += 1
                continue
            print(f"{number}/{len(chosen)} {path.relative_to(options.content)}: {line.speaker}: {line.words}")
    print(f"{len(chosen) - failed} line(s) recorded")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
