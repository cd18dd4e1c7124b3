"""Content that the game reads just as it was written."""

from pathlib import Path

from problems import BakeError, Place

FONTS = {
    "text": "andika/Andika-Regular.ttf",
    "bold": "andika/Andika-Bold.ttf",
    "fallback": "wqy/wqy-microhei.ttc",
}

KINDS = [
    ("scene", "scenes", "*.yaml"),
    ("template", "templates", "*.yaml"),
    ("data", "data", "*.yaml"),
    ("rig", "rigs", "*.yaml"),
    ("text", "scripts", "*.csv"),
    ("shader", "shaders", "*"),
]


def bake_fonts(oven):
    for key, file in FONTS.items():
        path = Path("/usr/share/fonts/truetype") / file
        if not path.exists():
            raise BakeError(Place(path), "this font is not installed; see packages.txt")
        oven.add("font", key, f"fonts/{path.name}", path, Place(path))


def bake_texts(oven):
    for kind, folder, pattern in KINDS:
        for path in oven.sources(folder, pattern):
            key = path.name if kind == "shader" else oven.key_of(path, folder)
            oven.add(kind, key, path.relative_to(oven.content).as_posix(), path, Place(path))
    for path in oven.sources("pages"):
        oven.ship(path.relative_to(oven.content).as_posix(), path, Place(path))
