"""Errors that point at the source which caused them, and running the programs that may report one."""

import subprocess
from pathlib import Path
from typing import NamedTuple


class Place(NamedTuple):
    path: Path
    line: int = 1

    def __str__(self):
        return f"{self.path}:{self.line}"


class BakeError(Exception):
    def __init__(self, place, message):
        super().__init__(f"{place}: error: {message}")


def run(place, *command, feed=b"", env=None):
    """Runs a program, in `env` if given, and returns its standard output. A failure is blamed on `place`."""
    try:
        result = subprocess.run([str(word) for word in command], input=feed, capture_output=True, env=env)
    except FileNotFoundError:
        raise BakeError(place, f"{command[0]} is not installed; see packages.txt") from None
    if result.returncode != 0:
        raise BakeError(place, f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
