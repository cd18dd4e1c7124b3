"""Gives files of a baked data folder the size and CRC-32 that they have now in its index, and seals the index again,
as though the bake had shipped them so. For tests of what lies behind the game's check of the index.
Usage: reseal.py <data folder> <file in it>..."""

import sys
import zlib
from pathlib import Path


def reseal(data, files):
    lines = (data / "index.tsv").read_text("utf-8").splitlines(keepends=True)[:-1]
    for number, line in enumerate(lines):
        columns = line.rstrip("\n").split("\t")
        if len(columns) >= 5 and columns[2] in files:
            content = (data / columns[2]).read_bytes()
            columns[3:5] = [str(len(content)), f"{zlib.crc32(content):08x}"]
            lines[number] = "\t".join(columns) + "\n"
    body = "".join(lines)
    (data / "index.tsv").write_text(body + f"#end\t{len(lines)}\t{zlib.crc32(body.encode()):08x}\n", "utf-8")


if __name__ == "__main__":
    reseal(Path(sys.argv[1]), set(sys.argv[2:]))
