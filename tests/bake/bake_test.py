"""Bakes small content folders from end to end."""

import itertools
import math
import os
import random
import re
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools/bake"
sys.path.insert(0, str(TOOL))

from audio import Clip
from packing import PAGE_LIMIT, pack
from pixels import Picture

SCRIPT = "icon,voice,caption,speaker,gesture,face\n"
TUNE = "X:1\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n%%MIDI program 48\n"


def svg(body, attributes='viewBox="0 0 20 20"'):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>\n{body}\n</svg>'


def square(colour):
    return f'<rect width="20" height="20" fill="{colour}"/>'


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.root / "data"

    def bake(self, files, succeeds=True, env=None):
        for name, text in files.items():
            path = self.root / "content" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        result = subprocess.run([sys.executable, TOOL, "build", "--content", self.root / "content", "--out", self.data,
                                 "--cache", self.root / "cache"], capture_output=True, text=True, env=env)
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        rows = [line.split("\t") for line in (self.data / "index.tsv").read_text().splitlines()]
        self.seals = {file: (int(size), int(crc, 16)) for _, _, file, size, crc, *_ in rows[:-1]}
        self.index = {(kind, key): [file, *extras] for kind, key, file, _, _, *extras in rows[:-1]}
        return result.stderr

    def assertNothingOfTheMachineShipped(self):
        """No shipped file names the folders that it was baked in."""
        for path in self.data.rglob("*"):
            if path.is_file():
                self.assertNotIn(str(self.root).encode(), path.read_bytes(), path.relative_to(self.data))

    def pixel(self, sprite, x, y):
        file, _, left, top, *_ = self.index["sprite", sprite]
        start = (int(left) + x) * 4
        return tuple(Picture.read(self.data / file).rows()[int(top) + y][start:start + 4])

    def clip(self, key):
        return Clip.read(self.data / self.index["sound", key][0])

    def record(self, key, *effects, rate=22050, said=None):
        """A recording at the voices' rate, unless given another; `said` is the (words, speaker) of its record."""
        path = self.root / f"content/sound/{key}.ogg"
        path.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["sox", "-V0", "-r", str(rate), "-n", path, *effects], check=True)
        if said:
            path.with_suffix(".txt").write_text(f"words: {said[0]}\nspeaker: {said[1]}\nrecipe: a tone\n")
        return path

    def test_check_points_cover_the_opaque_area_in_units_from_the_pivot(self):
        corner = '<rect width="100" height="50"/><rect x="50" y="50" width="50" height="50" opacity=".2"/>'
        self.bake({"art/wall/stain.svg": svg(corner, 'viewBox="0 0 100 100" data-pivot="0.5 0" data-check-grid="50"')})
        text = (self.data / self.index["data", "wall/stain"][0]).read_text()
        self.assertIn("gridSize: [50, 50]\ncheckPoints: [[-0.250, 0.750], [0.250, 0.750]]", text)
        errors = self.bake({"art/wall/stain.svg": svg("", 'viewBox="0 0 9 9" data-check-grid="3"')}, succeeds=False)
        self.assertIn("stain.svg:1: error: no point", errors)

    def test_a_sheet_becomes_sprites_with_clean_edges(self):
        self.bake({
            "art/_defs.svg": svg('<defs><linearGradient id="dot"><stop stop-color="#ff0000"/></linearGradient></defs>'),
            "art/toys/sheet.svg": svg('<symbol id="dot" viewBox="-10 -30 40 40" data-pivot="origin">'
                                      '<rect y="-20" width="20" height="20" fill="url(#dot)"/></symbol>'
                                      '<symbol id="tile" viewBox="0 0 20 20" data-scale="2" data-border="1 2 3 4">'
                                      f'{square("#0000ff")}</symbol>', ""),
        })
        self.assertEqual(self.index["sprite", "toys/dot"][4:], "60 60 0.25 0.25 150 0 0 0 0".split())
        self.assertEqual(self.index["sprite", "toys/tile"][4:], "40 40 0.5 0.5 200 2 4 6 8".split())
        self.assertEqual(self.pixel("toys/dot", 15, 15), (255, 0, 0, 255))
        self.assertEqual(self.pixel("toys/dot", 14, 14), (255, 0, 0, 0), "colour bleeds into the clear")
        self.assertEqual(self.pixel("toys/tile", -1, -1), (0, 0, 255, 255), "the edge is repeated")

    def test_a_picture_borrows_from_another_file_and_follows_it(self):
        self.bake({"art/a/icon.svg": svg('<use href="../../streaming/Big.svg#fill"/>'),
                   "streaming/Big.svg": svg(f'<g id="fill">{square("#ff0000")}</g>')})
        self.bake({"streaming/Big.svg": svg(f'<g id="fill">{square("#00ff00")}</g>')})
        self.assertEqual(self.pixel("a/icon", 5, 5), (0, 255, 0, 255))
        errors = self.bake({"art/a/icon.svg": svg('<use href="lost.svg#fill"/>')}, succeeds=False)
        self.assertIn('there is no file "lost.svg"', errors)

    def test_only_opaque_pictures_lose_their_alpha(self):
        alone = 'viewBox="0 0 20 20" data-alone=""'
        self.bake({"art/a/wall.svg": svg(square("red"), alone), "art/a/glass.svg": svg(square("#ff000080"), alone)})
        colour_types = [(self.data / self.index["texture", key][0]).read_bytes()[25] for key in ("a/wall", "a/glass")]
        self.assertEqual(colour_types, [2, 6])

    def test_the_index_seals_every_shipped_file_and_itself(self):
        self.bake({"art/a/tile.svg": svg(square("red")), "streaming/Loose.svg": svg(square("red")),
                   "scenes/Home.yaml": "[]", "pages/about.html": "<p>hi</p>"})
        shipped = {path.relative_to(self.data).as_posix() for path in self.data.rglob("*") if path.is_file()}
        self.assertEqual(self.seals.keys(), shipped - {"index.tsv"})
        self.assertEqual(self.index["file", "streaming/Loose.png"], ["streaming/Loose.png"])
        for file, (size, crc) in self.seals.items():
            data = (self.data / file).read_bytes()
            self.assertEqual((len(data), zlib.crc32(data)), (size, crc), file)
        text = (self.data / "index.tsv").read_bytes()
        body, closing = text[:text.rindex(b"#end")], text[text.rindex(b"#end"):]
        lines = len(body.splitlines())
        self.assertEqual(closing, f"#end\t{lines}\t{zlib.crc32(body):08x}\n".encode())

    def test_a_second_bake_follows_the_sources_and_leaves_the_rest(self):
        self.bake({"art/a/_defs.svg": svg(f'<defs><g id="fill">{square("#ff0000")}</g></defs>'),
                   "art/a/tile.svg": svg('<use href="#fill"/>'), "streaming/Old.svg": svg(square("red")),
                   "scenes/Home.yaml": "[]"})
        written = (self.data / "scenes/Home.yaml").stat().st_mtime_ns
        self.assertTrue((self.data / "streaming/Old.png").exists())
        (self.root / "content/streaming/Old.svg").unlink()
        self.bake({"art/a/_defs.svg": svg(f'<defs><g id="fill">{square("#00ff00")}</g></defs>')})
        self.assertEqual(self.pixel("a/tile", 5, 5), (0, 255, 0, 255))
        self.assertFalse((self.data / "streaming/Old.png").exists())
        self.assertEqual((self.data / "scenes/Home.yaml").stat().st_mtime_ns, written)
        (self.data / "scenes/Home.yaml").unlink()
        self.bake({})
        self.assertTrue((self.data / "scenes/Home.yaml").exists())

    def test_every_fault_is_reported_at_its_line_until_it_is_mended(self):
        faults = [
            ("art/a/torn.svg", svg("<g>"), "3: error: mismatched tag"),
            ("art/a/lost.svg", svg(square("url(#nope)")), '2: error: nothing has the id "nope"'),
            ("art/b/twice.svg", svg('<symbol id="x" viewBox="0 0 9 9"/>\n<symbol id="X" viewBox="0 0 9 9"/>'),
             '3: error: the sprite "b/X" is already defined'),
            ("scripts/who.csv", SCRIPT + "0,Vo/1,Hi,kellam", '2: error: no speaker "kellam"'),
            ("scripts/icon.csv", SCRIPT + "0,Vo/2,Hi,tamsek", "2: error: the icon of tamsek is 1"),
            ("scripts/cut.csv", SCRIPT + '0,Vo/3,"Hi, sea",sereth\n\n0,Vo/4,"Hello, ""the"" ti',
             "4: error: this quote is never closed"),
            ("sound/short.abc", TUNE + "CDE|CD|CDE|CDE|\n", "7: error: "),
            ("sound/mute.sfx", "UI/mute\n  synth 0.1 sine 400 vol 0", "2: error: the sound is silent"),
        ]
        self.record("hiss", "trim", "0", "0.2", rate=44100)
        self.record("roar", "synth", "0.2", "sine", "300", "gain", "9", rate=44100)
        self.record("Vo/high", "synth", "0.2", "sine", "300", "gain", "-9", rate=44100)
        self.record("tone", "synth", "0.2", "sine", "300", "gain", "-9")
        wave = self.root / "content/sound/wave.ogg"
        subprocess.run(["sox", "-V0", "-r", "44100", "-n", "-t", "wav", wave, "synth", "0.2", "sine", "300"], check=True)
        lines = {"sound/lines.csv": "voice,caption,speaker\nVo/high,High.,sereth"}
        report = self.bake({name: text for name, text, _ in faults} | lines, succeeds=False)
        for name, _, message in faults:
            self.assertIn(f"{name}:{message}", report)
        self.assertIn("hiss.ogg:1: error: the sound is silent", report)
        self.assertIn("roar.ogg:1: error: the sound is clipped", report)
        self.assertIn("wave.ogg:1: error: the sound is not Ogg Vorbis", report)
        self.assertIn("Vo/high.ogg:1: error: the sound's sample rate is 44100 Hz; it must be 22050 Hz", report)
        self.assertIn("tone.ogg:1: error: the sound's sample rate is 22050 Hz; it must be 44100 Hz", report)
        self.assertEqual(self.bake({}, succeeds=False), report)

    def test_a_damaged_recording_stops_the_bake(self):
        def hole(data):
            return data[:len(data) // 2] + bytes(512) + data[len(data) // 2 + 512:]

        damages = [
            ("hole", hole, "the sound is damaged: its page at byte"),
            ("half", lambda data: data[:len(data) // 2], "the sound is cut short"),
            ("tail", lambda data: data + b"OggS", "the sound is damaged at byte"),
        ]
        for name, damage, _ in damages:
            path = self.record(name, "synth", "2", "pinknoise", "gain", "-12", rate=44100)
            path.write_bytes(damage(path.read_bytes()))
        # Flat tops, as of a wave clipped before it was lowered, are clipped wherever the peak is.
        self.record("flat", "synth", "0.5", "sine", "100", "gain", "24", "gain", "-2.3", rate=44100)
        report = self.bake({}, succeeds=False)
        for name, _, message in damages + [("flat", None, "the sound is clipped")]:
            self.assertIn(f"{name}.ogg:1: error: {message}", report)

    def test_a_recording_is_shipped_only_while_it_speaks_the_line(self):
        words = "Hello, tide."
        recording = self.record("Vo/1", "synth", "0.6", "sine", "300", "gain", "-9", said=(words, "sereth"))
        self.bake({"scripts/s.csv": SCRIPT + f'0,Vo/1,"{words}",sereth,wave,glad\n'})
        self.assertEqual((self.data / "sounds/Vo/1.ogg").read_bytes(), recording.read_bytes())
        self.assertEqual((self.data / "unrecorded.tsv").read_text(), "")
        self.assertEqual((self.data / "recordings.tsv").read_text(), "", "a record without a length and CRC")
        crc = zlib.crc32(recording.read_bytes())
        with recording.with_suffix(".txt").open("a") as record:
            record.write(f"samples: 13230\ncrc32: {crc:08x}\n")
        self.bake({})
        self.assertEqual((self.data / "recordings.tsv").read_text(),
                         f"sound/Vo/1.ogg\tsounds/Vo/1.ogg\t13230\t{crc:08x}\n")
        self.assertNothingOfTheMachineShipped()
        for script, reason in [(f'0,Vo/1,"Hello, sea.",sereth', "its recording was made from other words"),
                               (f'1,Vo/1,"{words}",tamsek', "its recording is of sereth")]:
            report = self.bake({"scripts/s.csv": SCRIPT + script})
            self.assertEqual(report, f"{self.root}/content/scripts/s.csv:2: warning: Vo/1 is synthesised, as {reason};"
                                     " record it again with tools/voices\n")
            self.assertNotEqual((self.data / "sounds/Vo/1.ogg").read_bytes(), recording.read_bytes())
            self.assertAlmostEqual(self.clip("Vo/1").loudness()[0], -17, delta=1)
            self.assertEqual((self.data / "unrecorded.tsv").read_text(), f"scripts/s.csv:2\tVo/1\t{reason}\n")
            self.assertNothingOfTheMachineShipped()
            self.assertEqual(self.bake({}), "", "a bake with nothing to do is silent")
        self.bake({"scripts/s.csv": SCRIPT + f'0,Vo/1,"{words}",sereth'})
        self.assertEqual((self.data / "sounds/Vo/1.ogg").read_bytes(), recording.read_bytes())

    def test_voices_stand_above_music_that_loops_in_time(self):
        self.record("Vo/2", "synth", "0.25", "sine", "300", "gain", "-9")
        self.bake({"scripts/s.csv": SCRIPT + '0,Vo/1,"Hello, tide.",sereth,wave,glad\n1,Vo/2,Recorded.,tamsek',
                   "sound/Music/m.abc": TUNE + "CEG|c3|\n"})
        music = self.clip("Music/m")
        self.assertAlmostEqual(self.clip("Vo/1").loudness()[0] - music.loudness()[0], 12, delta=1)
        self.assertAlmostEqual(music.seconds, 4, places=3)
        self.assertLess(music.seam, 2)
        self.assertAlmostEqual(float(self.index["sound", "Vo/2"][1]), 0.25, places=3)

    def test_a_bake_leaves_nothing_in_the_home_folder_but_its_cache_nor_in_the_temporary_folder(self):
        home, scratch = self.root / "home", self.root / "tmp"
        home.mkdir()
        scratch.mkdir()
        # Only HOME and TMPDIR say where a program may leave its files.
        moved = ("XDG_", "PULSE_", "SDL_")
        env = {name: value for name, value in os.environ.items() if not name.startswith(moved)}
        self.bake({"scripts/s.csv": SCRIPT + '0,Vo/1,"Hello, tide.",sereth', "sound/Music/m.abc": TUNE + "CEG|c3|\n",
                   "sound/ding.sfx": "UI/ding\n  play 9 0.5 c e g"}, env=env | {"HOME": str(home), "TMPDIR": str(scratch)})
        self.assertIn(("sound", "Music/m"), self.index)
        left = [path for path in home.rglob("*") if path.relative_to(home).parts[0] != ".cache"]
        self.assertEqual([path.relative_to(self.root) for path in left + list(scratch.iterdir())], [])

    def test_loudness_agrees_with_the_reference_tone(self):
        tone = Clip.make(None, "-n", ["synth", 5, "sine", 1000, "gain", -23], 48000, 2)
        self.assertAlmostEqual(tone.loudness()[0], -23, delta=0.3)

    def test_packing_is_tight_and_nothing_overlaps(self):
        chance = random.Random(1)
        sizes = [(chance.randint(20, 400), chance.randint(20, 400)) for _ in range(150)]
        pages = pack(sizes)
        self.assertEqual(sorted(index for page in pages for index in page.spots), list(range(len(sizes))))
        for page in pages:
            self.assertLessEqual(max(page.width, page.height), PAGE_LIMIT)
            boxes = [(x, y, x + sizes[index][0], y + sizes[index][1]) for index, (x, y) in page.spots.items()]
            for a, b in itertools.combinations(boxes, 2):
                self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1], (a, b))
        self.assertGreater(sum(map(math.prod, sizes)) / sum(page.width * page.height for page in pages), 0.8)

    def test_a_mouth_moves_only_while_its_voice_sounds(self):
        self.record("Vo/7", "synth", "0.5", "sine", "300", "gain", "-12", "pad", "0", "1", "repeat", "1")
        self.bake({"scripts/level1/start.csv": SCRIPT + "1,Vo/7,Hello.,tamsek,wave,glad\n"})
        own, stage = ((self.data / self.index["rig", f"lines/{name}"][0]).read_text() for name in ("tamsek", "stage"))
        self.assertIn('tamsek.play: {1: "say-7"}', stage)
        keys = [(float(time), picture) for time, picture in re.findall(r"([\d.]+): (mouth-[a-z]+|~)", own)]
        self.assertEqual((keys[0][0], keys[-1][1]), (0.3, "~"))
        for moment, is_open in (0.5, True), (1, False), (1.6, False), (2, True), (2.6, False):
            self.assertEqual(max(key for key in keys if key[0] <= moment)[1] != "mouth-smile", is_open, moment)


if __name__ == "__main__":
    unittest.main()
