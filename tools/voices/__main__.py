"""Records the voiced lines with neural voices, as Ogg files under content/sound/ that the bake ships as they are.

Each speaker's recipe is in tools/bake/voices.py. Beside each recording, a .txt file keeps the words, speaker and
recipe it was made from; the bake uses a recording only while its words and speaker still match the script.

Needs piper-tts, huggingface_hub, praat-parselmouth, numpy and scipy in the Python that runs it, and sox; see
docs/sound.md.
"""

import argparse
import concurrent.futures
import os
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from recorder import PROJECT, THREADS, lines_of, record, recording_of, voices, wanted  # noqa: E402
from problems import BakeError  # noqa: E402


def main():
    parser = argparse.ArgumentParser(prog="voices", description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("keys", nargs="*", help="record only these lines, by key (Vo/111)")
    parser.add_argument("--content", type=Path, default=PROJECT / "content")
    parser.add_argument("--models", type=Path, help="a folder of .onnx voices, in place of the model hub")
    parser.add_argument("--speaker", action="append", help="record only this speaker's lines")
    parser.add_argument("--all", action="store_true", help="record again even what is up to date")
    parser.add_argument("--jobs", type=int, default=max(os.cpu_count() // THREADS, 1), help="lines recorded at once")
    parser.add_argument("--takes", type=int, default=1,
                        help="record each line this many times and keep the take that a speech recogniser hears "
                             "best (needs what tools/voices/measure.py needs)")
    options = parser.parse_args()

    oven, lines = lines_of(options.content)
    spellings = voices.read_spellings(oven)
    keys = {key.lower() for key in options.keys}
    chosen = [line for line in lines
              if (not keys or line.key.lower() in keys) and (not options.speaker or line.speaker in options.speaker)
              and (keys or wanted(options.content, line, options.all))]
    with tempfile.TemporaryDirectory() as scratch:
        takes = {}
        with concurrent.futures.ProcessPoolExecutor(options.jobs) as pool:
            work = {pool.submit(record, options.content, line, voices.speakable(line.words, spellings),
                                options.models, Path(scratch) / str(take) / f"{line.key}.ogg"
                                if options.takes > 1 else None): line
                    for line in chosen for take in range(options.takes)}
            failed = set()
            for number, done in enumerate(concurrent.futures.as_completed(work), 1):
                line = work[done]
                try:
                    path = done.result()
                except BakeError as error:
                    print(error, file=sys.stderr)
                    failed.add(line.key)
                    continue
                takes.setdefault(line.key, []).append(path)
                print(f"{number}/{len(work)} {line.key}: {line.speaker}: {line.words}")
        if options.takes > 1:
            keep_best(options.content, [line for line in chosen if line.key not in failed], takes)
    print(f"{len(chosen) - len(failed)} line(s) recorded")
    return 1 if failed else 0


def keep_best(content, lines, takes):
    """Keeps of each line's takes the one that the recogniser hears best, and that breaks no limit of the measure."""
    import measure

    ear = measure.Ear()
    every = [path for line in lines for path in takes[line.key]]
    heard = dict(zip(every, ear.hear(every)))
    for line in lines:
        scored = sorted((measure.faults(ear, line, path, heard[path]), index, path)
                        for index, path in enumerate(takes[line.key]))
        best = scored[0][2]
        place = recording_of(content, line)
        place.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(best, place)
        shutil.copyfile(best.with_suffix(".txt"), place.with_suffix(".txt"))
        print(f"{line.key}: kept take {scored[0][1] + 1} of {len(scored)}, heard as {heard[best]!r}; "
              f"faults of each take: {', '.join(str(faults) for faults, _, _ in sorted(scored, key=lambda s: s[1]))}")


if __name__ == "__main__":
    sys.exit(main())
