"""Refuses an include that points upward, and a platform library's header outside the engine."""

import re
import sys
from pathlib import Path

BELOW = {
    "engine": [],
    "platform": ["engine"],
    "host": ["platform", "engine"],
    "shell": ["platform", "engine"],
    "interaction": ["shell", "platform", "engine"],
    "scenes": ["interaction", "shell", "platform", "engine"],
    "app": ["scenes", "interaction", "shell", "host", "platform", "engine"],
}
ENGINE_ONLY = ("SDL", "GLES", "EGL", "box2d", "yaml-cpp", "jni.h")
INCLUDE = re.compile(r'#include (["<])(.+)[">]')


def faults(source):
    for file in sorted(source.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        room = file.relative_to(source).parts[0]
        for number, line in enumerate(file.read_text().splitlines(), 1):
            if not (match := INCLUDE.match(line)):
                continue
            bracket, header = match.groups()
            if bracket == '"':
                allowed = header.split("/")[0] in [room, *BELOW[room]]
            else:
                allowed = room == "engine" or not header.startswith(ENGINE_ONLY)
            if not allowed:
                yield f"{file}:{number}: {room} may not include {header}"


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(__file__).resolve().parent.parent / "src")) or 0)
