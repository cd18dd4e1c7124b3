"""Records the voiced lines with neural voices, as Ogg files under content/sound/ that the bake ships as they are.

Each speaker's recipe is in tools/bake/voices.py. Beside each recording, a .txt file keeps the words, speaker and
recipe it was made from; the bake uses a recording only while its words and speaker still match the script.

Needs piper-tts and huggingface_hub in the Python that runs it, and rubberband-cli and sox; see docs/sound.md.
"""

import argparse
import functools
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools/bake"))

import voices  # noqa: E402
from audio import Clip  # noqa: E402
from oven import Oven, default_cache  # noqa: E402
from problems import BakeError, run  # noqa: E402

MODELS = "rhasspy/piper-voices"
QUALITY = 3


def lines_of(content):
    oven = Oven(content, None, default_cache())
    return oven, voices.spoken_lines(oven)


def recording_of(content, line):
    return content / "sound" / f"{line.key}.ogg"


@functools.cache
def _model(name, folder):
    """A neural voice by its name, such as en_GB-cori-high, from a folder or else from the model hub."""
    from piper import PiperVoice

    if folder:
        path = folder / f"{name}.onnx"
    else:
        from huggingface_hub import hf_hub_download

        language, speaker, quality = name.split("-")
        stem = f"{language[:2]}/{language}/{speaker}/{quality}/{name}.onnx"
        path = Path(hf_hub_download(MODELS, stem))
        hf_hub_download(MODELS, stem + ".json")
    return PiperVoice.load(path, config_path=f"{path}.json")


def speak(line, words, recipe, folder, scratch):
    """The line as the recipe says it, at the voices' rate, level and length."""
    from piper import SynthesisConfig

    spoken = scratch / "spoken.wav"
    with wave.open(str(spoken), "wb") as file:
        _model(recipe.model, folder).synthesize_wav(words, file, SynthesisConfig(length_scale=recipe.length))
    # Playing faster raises the formants with the pitch; the rest of the shift keeps them where they are.
    faster = 2 ** (recipe.formants / 12)
    if recipe.pitch != recipe.formants or recipe.tempo != faster:
        shifted = scratch / "shifted.wav"
        run(line.place, "rubberband", "-q", "-3", "--formant", "-p", recipe.pitch - recipe.formants,
            "-T", recipe.tempo / faster, spoken, shifted)
        spoken = shifted
    clip = Clip.make(line.place, spoken, ["speed", faster, "highpass", 70, *recipe.effects, "rate", voices.RATE,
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
    options = parser.parse_args()

    oven, lines = lines_of(options.content)
    spellings = voices.read_spellings(oven)
    keys = {key.lower() for key in options.keys}
    chosen = [line for line in lines
              if (not keys or line.key.lower() in keys) and (not options.speaker or line.speaker in options.speaker)
              and (keys or wanted(options.content, line, options.all))]
    try:
        for number, line in enumerate(chosen, 1):
            path = record(options.content, line, voices.speakable(line.words, spellings), options.models)
            print(f"{number}/{len(chosen)} {path.relative_to(options.content)}: {line.speaker}: {line.words}")
    except BakeError as error:
        print(error, file=sys.stderr)
        return 1
    print(f"{len(chosen)} line(s) recorded")
    return 0


sys.exit(main())
