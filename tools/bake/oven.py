"""What every step works with: the cache, the workers, and the list of what the data folder is to hold."""

import fcntl
import functools
import hashlib
import json
import os
import shutil
import tempfile
import zlib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from types import ModuleType
from typing import NamedTuple

from problems import BakeError, Place

TOOL = Path(__file__).resolve().parent


def default_cache():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "corallune"


def _file_digest(path):
    status = os.stat(path)
    return _digest_of_version(path, status.st_mtime_ns, status.st_size)


@functools.cache
def _digest_of_version(path, _modified, _size):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()


@functools.cache
def _seal_of_version(path, _modified, _size):
    """The size and CRC-32 of a file, as the index gives them."""
    data = Path(path).read_bytes()
    return f"{len(data)}\t{zlib.crc32(data):08x}"


def _seal(path):
    status = os.stat(path)
    return _seal_of_version(path, status.st_mtime_ns, status.st_size)


def _fingerprint(value):
    if isinstance(value, ModuleType):
        return _file_digest(value.__file__)
    return _file_digest(value) if isinstance(value, Path) else repr(value)


def _files_under(folder):
    return sorted(os.path.join(parent, name) for parent, _, names in os.walk(folder) for name in names)


def _cell(value):
    return f"{value:.6g}" if isinstance(value, float) else str(value)


class Entry(NamedTuple):
    """One line of index.tsv."""
    kind: str
    key: str
    file: str
    extras: tuple
    place: Place


class Oven:
    def __init__(self, content, out, cache):
        self.content = Path(content).resolve()
        self.out = out
        self.cache = cache
        self.problems = []
        self.notes = []  # Warnings, which leave the bake whole.
        self.entries = {}  # By kind and lower-case key.
        self.files = {}  # The source of each file of the data folder.

    def sources(self, folder, pattern="*"):
        """The files at any depth under a folder of content/, in a stable order."""
        found = (self.content / folder).rglob(pattern)
        return sorted(path for path in found if path.is_file() and not path.name.startswith("."))

    def key_of(self, path, folder):
        return path.relative_to(self.content / folder).with_suffix("").as_posix()

    def relative(self, path):
        """A source's name as shipped: relative to content/, so that nothing of the baking machine's folders ships."""
        return Path(path).resolve().relative_to(self.content).as_posix()

    def each(self, work, items):
        """Calls `work` on the items in parallel and lists the results. An item that fails is noted and left out."""
        results = []
        with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
            for future in [pool.submit(work, item) for item in items]:
                try:
                    results.append(future.result())
                except BakeError as error:
                    self.problems.append(error)
        return results

    def note(self, place, message):
        self.notes.append(f"{place}: warning: {message}")

    def cached(self, suffix, inputs, make):
        """The path of a file that `make(path)` writes, unless some bake on this machine already has.

        `inputs` lists all that the file depends on: plain values, and paths and modules, which count by their
        contents. The module of `make` is always among them. `make` may leave scratch files beside its path.
        """
        parts = [_file_digest(make.__code__.co_filename), make.__qualname__, *map(_fingerprint, inputs)]
        digest = hashlib.sha256("\0".join(parts).encode()).hexdigest()[:32]
        path = self.cache / digest[:2] / (digest + suffix)
        if not path.exists():
            path.parent.mkdir(parents=True, exist_ok=True)
            with tempfile.TemporaryDirectory(dir=path.parent) as scratch:
                made = Path(scratch) / path.name
                make(made)
                made.replace(path)  # Atomic, so that another bake sees all of it or nothing.
        return path

    def cached_text(self, suffix, text):
        return self.cached(suffix, [text], lambda path: path.write_text(text, encoding="utf-8"))

    def ship(self, file, source, place):
        """Has the data folder hold a copy of `source` as `file`."""
        if self.files.setdefault(file, source) != source:
            raise BakeError(place, f"{file} is made twice")

    def add(self, kind, key, file, source, place, *extras):
        """Ships a file and lists it in the resource store."""
        entry = Entry(kind, key, file, extras, place)
        first = self.entries.setdefault((kind, key.lower()), entry)
        if first is not entry:
            raise BakeError(place, f'the {kind} "{key}" is already defined at {first.place}')
        self.ship(file, source, place)

    def source_of(self, kind, key):
        """The file of something that an earlier step added, or None."""
        entry = self.entries.get((kind, key.lower()))
        return entry and self.files[entry.file]

    def up_to_date(self):
        state = self._read_state()
        return (state["sources"] == self._signature()
                and all(os.path.exists(f"{self.out}/{file}") for file in state["files"]))

    def run(self, steps):
        """Runs the steps, brings the data folder into line with what they made, and returns the problems."""
        self.out.mkdir(parents=True, exist_ok=True)
        with open(self._beside_out("lock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            signature = self._signature()
            for step in steps:
                try:
                    step(self)
                except BakeError as error:
                    self.problems.append(error)
            self.files["index.tsv"] = self.cached_text(".tsv", self._index())
            state = {"files": self._install(), "sources": None if self.problems else signature}
            self._beside_out("json").write_text(json.dumps(state))
        return self.problems

    def _index(self):
        """Each entry with its file's size and CRC-32, then a line for each other file, then a closing line with the
        number of lines before it and their CRC-32, so that the game can tell a damaged index from a sound one."""
        entries = [self.entries[name] for name in sorted(self.entries)]
        entries.sort(key=lambda entry: entry.kind != "texture")  # Sprites refer to textures.
        listed = {entry.file for entry in entries}
        entries += [Entry("file", file, file, (), None) for file in sorted(self.files.keys() - listed)]
        lines = "".join("\t".join(map(_cell, (*entry[:3], _seal(self.files[entry.file]), *entry.extras))) + "\n"
                        for entry in entries)
        return lines + f"#end\t{len(entries)}\t{zlib.crc32(lines.encode()):08x}\n"

    def _install(self):
        before = self._read_state()["files"]
        self._beside_out("json").unlink(missing_ok=True)
        # Only what an earlier bake put there is removed, so a mistaken --out loses nothing.
        for file in before.keys() - self.files.keys():
            (self.out / file).unlink(missing_ok=True)
        after = {file: _file_digest(source) for file, source in self.files.items()}
        for file, source in self.files.items():
            target = self.out / file
            if before.get(file) != after[file] or not target.exists():
                target.parent.mkdir(parents=True, exist_ok=True)
                shutil.copyfile(source, target)
        return after

    def _signature(self):
        paths = _files_under(self.content) + sorted(map(str, TOOL.glob("*.py")))
        states = [(path, (status := os.stat(path)).st_mtime_ns, status.st_size) for path in paths]
        return hashlib.sha256(repr(states).encode()).hexdigest()

    def _beside_out(self, suffix):
        return self.out.parent / f"{self.out.name}.bake.{suffix}"

    def _read_state(self):
        try:
            return json.loads(self._beside_out("json").read_text())
        except (OSError, ValueError):
            return {"files": {}, "sources": None}
