"""How a line is recorded: spoken by its speaker's neural voice, shifted, paced, and brought to the voices' level.
The recording tool and the measure of the recordings share it.
"""

import functools
import math
import sys
import tempfile
import wave
from array import array
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools/bake"))

import voices  # noqa: E402
from audio import Clip  # noqa: E402
from oven import Oven, default_cache  # noqa: E402

MODELS = "rhasspy/piper-voices"
QUALITY = 3
THREADS = 2
# The longest quiet that a line may hold between its words, in seconds; a longer one is shortened to this.
LONGEST_PAUSE = 0.5
# The highest that a recording may reach between its samples once decoded, in decibels of full scale, measured at
# four times its rate; the mix of a line with music and effects needs the room above it.
TRUE_PEAK_LIMIT = -1.5
# Where the pitch of a voice is looked for, in Hz.
LOWEST_PITCH, HIGHEST_PITCH = 60, 600
# A voice that lets a phrase fall often ends it in a creak, an octave and more under its own pitch, which a raised
# voice keeps and which sounds like another, older speaker: the voiced end of a phrase under this share of the line's
# median pitch.
CREAK = 0.45
# The children's voices, and the median pitch under which a line of theirs sounds like an older speaker's, in Hz. A
# line that its voice says too low is raised only to a little over that, as a shift further than the recipe's
# blurs its glottal pulses.
CHILDREN = ("sereth", "tamsek", "dovran")
LOWEST_CHILD_MEDIAN = 220
CHILD_MEDIAN_MARGIN = 1.05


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


def pitch_track(samples, rate):
    """The pitch of each step of 10 ms, as Praat finds it, with the times of the steps' middles; 0 where it finds
    no voice."""
    import numpy
    import parselmouth

    pitch = parselmouth.Sound(numpy.asarray(samples, float), rate).to_pitch(
        time_step=0.01, pitch_floor=LOWEST_PITCH, pitch_ceiling=HIGHEST_PITCH)
    return pitch.xs(), pitch.selected_array["frequency"]


def _median_pitch(sound):
    from parselmouth.praat import call

    pitch = sound.to_pitch(pitch_floor=LOWEST_PITCH, pitch_ceiling=HIGHEST_PITCH)
    return call(pitch, "Get quantile", 0, 0, 0.5, "Hertz")


# Said by each neural voice to find its usual pitch.
USUAL = ("When the sunlight strikes raindrops in the air, they act as a prism and form a rainbow. The rainbow is a "
         "division of white light into many beautiful colours. These take the shape of a long round arch, with its "
         "path high above, and its two ends apparently beyond the horizon.")


@functools.cache
def usual_pitch(recipe, folder):
    """The median pitch of the recipe's neural voice, at its length, over a passage of ordinary speech."""
    import parselmouth
    from piper import SynthesisConfig

    with tempfile.TemporaryDirectory() as scratch:
        spoken = Path(scratch) / "usual.wav"
        with wave.open(str(spoken), "wb") as file:
            _model(recipe.model, folder).synthesize_wav(USUAL, file, SynthesisConfig(length_scale=recipe.length))
        return _median_pitch(parselmouth.Sound(str(spoken)))


def lowest_median(speaker, recipe, folder):
    """The least median pitch that a shifted line of the speaker may have, in Hz: a child's, a little over a child's
    floor, and a grown speaker's, the voice's usual pitch shifted as the recipe says."""
    if speaker in CHILDREN:
        return LOWEST_CHILD_MEDIAN * CHILD_MEDIAN_MARGIN
    return usual_pitch(recipe, folder) * 2 ** (recipe.pitch / 12)


def shifted(recipe, path, floor):
    """The voice raised or lowered by pitch-synchronous overlap-add, which moves whole glottal pulses and so keeps
    their shape: the pitch by `pitch` semitones, its swings widened by `swing`, and the formants by `formants`. A
    line that would come out with a median pitch under `floor` Hz is shifted to that median instead, and no further,
    so that no line of a speaker sinks under the speaker's own range."""
    import parselmouth
    from parselmouth.praat import call

    sound = parselmouth.Sound(str(path))
    if not (recipe.pitch or recipe.formants or recipe.swing != 1):
        return sound
    median = max(_median_pitch(sound) * 2 ** (recipe.pitch / 12), floor)
    return call(sound, "Change gender", LOWEST_PITCH, HIGHEST_PITCH, 2 ** (recipe.formants / 12), median,
                recipe.swing, 1)


def quiet_steps(samples, rate):
    """Which steps of 10 ms are quiet, 40 dB under the loudest one, and how many samples a step holds. The measure of
    the recordings finds their pauses so too."""
    import numpy

    step = rate // 100
    frames = len(samples) // step
    levels = numpy.sqrt(numpy.mean(samples[:frames * step].reshape(frames, step) ** 2, axis=1))
    return levels < levels.max() * 10 ** (-40 / 20), step


def without_creaky_ends(samples, rate):
    """The samples with the creak that ends a phrase, if any, faded out: a run of steps voiced far under the line's
    pitch, with nothing voiced after it before the quiet or the end."""
    import numpy

    times, pitch = pitch_track(samples, rate)
    voiced = pitch[pitch > 0]
    if not len(voiced):
        return samples
    creaky = (pitch > 0) & (pitch < CREAK * numpy.median(voiced))
    quiet, step = quiet_steps(samples, rate)
    kept = numpy.array(samples, float)
    fade = int(0.01 * rate)
    index = len(pitch) - 1
    while index >= 0:
        if not creaky[index]:
            index -= 1
            continue
        end = index
        while index >= 0 and creaky[index]:
            index -= 1
        first = int((times[index + 1] - 0.005) * rate)
        # Up to the next quiet, or the end, nothing more may be voiced.
        after = int(times[end] * rate) // step
        while after < len(quiet) and not quiet[after]:
            after += 1
        last = min(after * step, len(kept))
        later = (times > times[end]) & (times < last / rate)
        if first < last and not (pitch[later] > 0).any():
            ramp = numpy.linspace(1, 0, min(fade, last - first))
            kept[first:first + len(ramp)] *= ramp
            kept[first + len(ramp):last] = 0
    return kept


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


def true_peak(samples, oversampling=4):
    """The highest that a wave reaches between its samples as well as at them, in decibels of full scale."""
    import numpy
    from scipy.signal import resample_poly

    if not len(samples):
        return -math.inf
    return 20 * math.log10(max(float(numpy.abs(resample_poly(samples, oversampling, 1)).max()), 1e-9))


def speak(line, words, recipe, folder, scratch):
    """The line as the recipe says it, at the voices' rate, level and length."""
    import parselmouth
    from piper import SynthesisConfig

    spoken = scratch / "spoken.wav"
    with wave.open(str(spoken), "wb") as file:
        _model(recipe.model, folder).synthesize_wav(words, file, SynthesisConfig(length_scale=recipe.length))
    sound = shifted(recipe, spoken, lowest_median(line.speaker, recipe, folder))
    paced = scratch / "paced.wav"
    rate = int(sound.sampling_frequency)
    samples = without_long_pauses(without_creaky_ends(sound.values[0], rate), rate)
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


def peaks_held(clip, ceiling, oversampling=4):
    """The clip with every peak, between its samples too, held under `ceiling` dB by a gain that falls just before
    it and rises again just after, over a few milliseconds, so that the rest of the line keeps its level."""
    import numpy
    from scipy.ndimage import minimum_filter1d
    from scipy.signal import resample_poly

    wave = numpy.frombuffer(clip.samples, numpy.float32).astype(float)
    highest = numpy.abs(resample_poly(wave, oversampling, 1))[:len(wave) * oversampling]
    highest = highest.reshape(len(wave), oversampling).max(axis=1)
    needed = numpy.minimum(1, 10 ** (ceiling / 20) / numpy.maximum(highest, 1e-9))
    if needed.min() >= 1:
        return clip
    reach = int(0.003 * clip.rate)
    # Each step's gain is at most the least that any sample within reach needs, and so is their smoothed mean.
    window = numpy.hanning(2 * reach + 3)[1:-1]
    gain = numpy.convolve(minimum_filter1d(needed, 2 * reach + 1, mode="nearest"), window / window.sum(), "same")
    return clip._replace(samples=array("f", (wave * numpy.minimum(gain, needed)).astype(numpy.float32).tobytes()))


def record(content, line, words, folder, path=None):
    """Records the line, to its place in `content` or else to `path`, with its record beside it."""
    import numpy

    recipe = voices.VOICES[line.speaker].recipe
    path = path or recording_of(content, line)
    with tempfile.TemporaryDirectory() as scratch:
        clip = speak(line, words, recipe, folder, Path(scratch))
    path.parent.mkdir(parents=True, exist_ok=True)
    # The encoder's ripple may lift a peak further; each try holds the peaks lower by what it overshot.
    ceiling = TRUE_PEAK_LIMIT - 0.3
    for _ in range(4):
        clip = peaks_held(clip, ceiling)
        clip.write(path, QUALITY)
        over = true_peak(numpy.frombuffer(Clip.read(path).samples, numpy.float32)) - (TRUE_PEAK_LIMIT - 0.1)
        if over <= 0:
            break
        ceiling -= over + 0.1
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
