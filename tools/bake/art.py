"""SVG to textures: an atlas for each folder of art/, and loose PNG files for streaming/."""

import pixels
from drawings import read_drawings
from packing import pack
from pixels import Picture
from problems import Place, run

ART_SCALE = 1.5
CANVAS_UNITS_PER_WORLD_UNIT = 100
PADDING = 2
# A picture past either limit gets a texture of its own.
SHARED_SIDE_LIMIT = 1600
SHARED_AREA_LIMIT = 700 * 700


def render(oven, drawing):
    def make(path):
        run(drawing.place, "rsvg-convert", "-o", path, feed=drawing.svg.encode())
        Picture.read(path).bled().write(path)

    return oven.cached(".png", [drawing.svg, pixels], make)


def bake_atlases(oven):
    def add_alone(item):
        key, drawing, png = item
        _add_texture(oven, key, png, drawing.width, drawing.height, [(key, drawing, 0, 0)])

    def add_page(item):
        texture, page, members = item
        corners = [(*members[index], x, y) for index, (x, y) in page.spots.items()]

        def make(path):
            sheet = Picture.blank(page.width, page.height)
            for _, _, png, x, y in corners:
                sheet.paste(Picture.read(png).padded(PADDING), x, y)
            sheet.write(path)

        png = oven.cached(".png", [pixels, [(png.name, x, y) for _, _, png, x, y in corners]], make)
        _add_texture(oven, texture, png, page.width, page.height,
                     [(key, drawing, x + PADDING, y + PADDING) for key, drawing, _, x, y in corners])

    alone, folders = [], {}
    for key, drawing, png in _render_folder(oven, "art", ART_SCALE):
        group = alone if _stands_alone(drawing) else folders.setdefault(key.rpartition("/")[0], [])
        group.append((key, drawing, png))
    pages = []
    for folder, members in folders.items():
        sizes = [(drawing.width + 2 * PADDING, drawing.height + 2 * PADDING) for _, drawing, _ in members]
        pages += [(f"{folder}/_atlas{number}".lstrip("/"), page, members) for number, page in enumerate(pack(sizes))]
    oven.each(add_alone, alone)
    oven.each(add_page, pages)


def bake_streaming(oven):
    for key, drawing, png in _render_folder(oven, "streaming", 1):
        oven.ship(f"streaming/{key}.png", png, drawing.place)
    for path in oven.sources("streaming"):
        if path.suffix != ".svg":
            oven.ship(path.relative_to(oven.content).as_posix(), path, Place(path))


def _render_folder(oven, folder, scale):
    """The key, the drawing and the PNG file of each sprite."""
    def finish(drawing):
        key = drawing.place.path.parent.relative_to(oven.content / folder) / drawing.name
        return key.as_posix(), drawing, render(oven, drawing)

    files = oven.each(lambda path: read_drawings(path, oven.content, scale), oven.sources(folder, "[!_]*.svg"))
    return oven.each(finish, [drawing for drawings in files for drawing in drawings])


def _stands_alone(drawing):
    return (drawing.alone or max(drawing.width, drawing.height) > SHARED_SIDE_LIMIT
            or drawing.width * drawing.height > SHARED_AREA_LIMIT)


def _add_texture(oven, texture, png, width, height, sprites):
    file = f"textures/{texture}.png"
    oven.add("texture", texture, file, png, sprites[0][1].place, width, height)
    for key, drawing, x, y in sprites:
        oven.add("sprite", key, file, png, drawing.place, texture, x, y, drawing.width, drawing.height,
                 *drawing.pivot, drawing.scale * CANVAS_UNITS_PER_WORLD_UNIT, *drawing.border)
