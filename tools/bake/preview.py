"""A contact sheet: sprites as the game gets them, each with its name, its size and a cross on its pivot."""

import base64
from html import escape

from art import ART_SCALE, render
from drawings import read_drawings
from problems import BakeError, Place, run

SHEET_WIDTH = 1600
GAP = 12
LABEL_HEIGHT = 20
LETTER_WIDTH = 7


def write_contact_sheet(oven, paths, out, zoom, background):
    files = [file for path in paths for file in (sorted(path.rglob("[!_]*.svg")) if path.is_dir() else [path])]
    if not files or not all(file.exists() for file in files):
        raise BakeError(Place(next((file for file in files if not file.exists()), paths[0])), "no picture here")
    drawings = [drawing for file in files for drawing in read_drawings(file.resolve(), oven.content, ART_SCALE)]
    drawings.sort(key=lambda drawing: -drawing.height / drawing.scale)
    rendered = oven.each(lambda drawing: (drawing, render(oven, drawing)), drawings)
    if oven.problems:
        raise oven.problems[0]

    cells, x, y, right, bottom = [], GAP, GAP, 0, 0
    for drawing, png in rendered:
        width, height = drawing.width / drawing.scale, drawing.height / drawing.scale
        label = f"{drawing.name} {width:.0f}×{height:.0f}"
        room = max(width * zoom, len(label) * LETTER_WIDTH)
        if x > GAP and x + room > SHEET_WIDTH:
            x, y = GAP, bottom
        cells.append(_cell(drawing, png, label, x, y, width * zoom, height * zoom))
        x += int(room) + GAP
        right, bottom = max(right, x), max(bottom, y + int(height * zoom) + LABEL_HEIGHT + GAP)
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{right}" height="{bottom}">{"".join(cells)}</svg>'
    run(Place(out), "rsvg-convert", "--unlimited", "-b", background, "-o", out, feed=svg.encode())


def _cell(drawing, png, label, x, y, width, height):
    size = f'width="{width}" height="{height}"'
    pivot_x, pivot_y = drawing.pivot[0] * width, (1 - drawing.pivot[1]) * height
    cross = f'<path d="M{pivot_x - 5} {pivot_y}h10m-5-5v10" stroke="#e0f"/>' if drawing.pivot != (0.5, 0.5) else ""
    return (f'<g transform="translate({x} {y})"><rect {size} fill="none" stroke="#0002"/>'
            f'<image {size} href="data:image/png;base64,{base64.b64encode(png.read_bytes()).decode()}"/>{cross}'
            f'<text y="{height + 15}" font-family="Andika" font-size="13" fill="#223">{escape(label)}</text></g>')
