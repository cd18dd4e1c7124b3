"""Lays a grid of check points over the opaque area of each picture that has a `data-check-grid`."""

import art
from drawings import read_drawings
from pixels import Picture
from problems import BakeError

OPAQUE = 128


def bake_check_points(oven):
    for folder, scale in (("art", art.ART_SCALE), ("streaming", 1)):
        for path in oven.sources(folder, "[!_]*.svg"):
            if b"data-check-grid" not in path.read_bytes():
                continue
            for drawing in read_drawings(path, oven.content, scale):
                if drawing.check_grid:
                    key = (path.parent.relative_to(oven.content / folder) / drawing.name).as_posix()
                    text = _describe(drawing, Picture.read(art.render(oven, drawing)))
                    oven.add("data", key, f"data/{key}.yaml", oven.cached_text(".yaml", text), drawing.place)


def _centres(length, spacing):
    """As many cells as fit into a length, centred on it."""
    count = max(1, int(length / spacing))
    return [length / 2 + (index - (count - 1) / 2) * spacing for index in range(count)]


def _describe(drawing, picture):
    spacing = drawing.check_grid * drawing.scale
    pixels_per_unit = drawing.scale * art.CANVAS_UNITS_PER_WORLD_UNIT
    pivot_x, pivot_y = drawing.pivot[0] * picture.width, (1 - drawing.pivot[1]) * picture.height
    points = [f"[{(x - pivot_x) / pixels_per_unit:.3f}, {(pivot_y - y) / pixels_per_unit:.3f}]"
              for y in _centres(picture.height, spacing) for x in _centres(picture.width, spacing)
              if picture.data[(int(y) * picture.width + int(x)) * 4 + 3] >= OPAQUE]
    if not points:
        raise BakeError(drawing.place, "no point of the check grid falls on anything opaque")
    return (f"canvasWidth: {round(picture.width / drawing.scale)}\n"
            f"canvasHeight: {round(picture.height / drawing.scale)}\n"
            f"gridSize: [{drawing.check_grid:g}, {drawing.check_grid:g}]\n"
            f"checkPoints: [{', '.join(points)}]\n")
