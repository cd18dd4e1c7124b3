"""Reads SVG sources, and makes of each sprite a document that stands alone."""

import re
from functools import cache
from typing import NamedTuple
from xml.etree import ElementTree
from xml.parsers import expat

from problems import BakeError, Place

SIZE_LIMIT = 4096
_URL = re.compile(r"""url\(\s*['"]?#([^)'"\s]+)['"]?\s*\)""")
_FRAME_ATTRIBUTES = {"id", "viewBox", "width", "height", "x", "y", "version", "preserveAspectRatio", "overflow"}


class Drawing(NamedTuple):
    name: str
    place: Place
    svg: str
    width: int  # In pixels, like the height and the border.
    height: int
    scale: float
    pivot: tuple
    border: tuple
    alone: bool
    check_grid: float  # The spacing of its check points, or 0.


class _Node(ElementTree.Element):
    """An element that knows its `place`, and in `scopes` the tables of ids that it sees, nearest first."""


def read_drawings(path, content, default_scale):
    """The sprites of one file: each top-level symbol, or else the whole of it."""
    read = cache(lambda file: _read(file, content))
    root = read(path)
    symbols = root.findall("symbol")
    for symbol in symbols:
        if not symbol.get("id"):
            raise BakeError(symbol.place, "a symbol needs an id, which names its sprite")
    return ([_drawing(symbol.get("id"), symbol, root, default_scale, read) for symbol in symbols]
            or [_drawing(path.stem, root, root, default_scale, read)])


def _read(path, content):
    libraries = dict.fromkeys([path.parent / "_defs.svg", content / "art/_defs.svg"])
    scopes = []
    for library in reversed(libraries):
        if library.exists() and library != path:
            scopes = _parse(library, scopes).scopes
    return _parse(path, scopes)


def _parse(path, outer_scopes):
    builder = ElementTree.TreeBuilder(element_factory=_Node)
    parser = expat.ParserCreate()

    def start(tag, attributes):
        plain = {name.removeprefix("xlink:"): value for name, value in attributes.items()}
        builder.start(tag, plain).place = Place(path, parser.CurrentLineNumber)

    parser.StartElementHandler, parser.EndElementHandler = start, builder.end
    parser.CharacterDataHandler = builder.data
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        raise BakeError(Place(path, error.lineno), expat.ErrorString(error.code)) from None
    root = builder.close()
    root.scopes = outer_scopes
    for owner in [root, *root.findall("symbol")]:
        ids = {}
        for node in owner.iter():
            if "id" in node.attrib and node is not owner:
                ids.setdefault(node.get("id"), []).append(node)
        scopes = [ids, *owner.scopes]
        for node in owner.iter():
            node.scopes = scopes
    return root


def _numbers(node, name, text, count):
    try:
        numbers = [float(word) for word in text.replace(",", " ").replace("px", "").split()]
    except ValueError:
        numbers = []
    if len(numbers) != count:
        raise BakeError(node.place, f'{name} needs {count} number(s), not "{text.strip()}"')
    return numbers


def _drawing(name, node, root, default_scale, read):
    settings = root.attrib | node.attrib
    box = node.get("viewBox") or f"0 0 {node.get('width', '')} {node.get('height', '')}"
    left, top, width, height = _numbers(node, "viewBox", box, 4)
    scale, = _numbers(node, "data-scale", settings.get("data-scale", str(default_scale)), 1)
    pixels = [int(side * scale + 0.5) for side in (width, height)]
    if min(pixels) < 1 or max(pixels) > SIZE_LIMIT:
        raise BakeError(node.place, f"{pixels[0]} x {pixels[1]} pixels: each side must be from 1 to {SIZE_LIMIT}")
    pivot = settings.get("data-pivot", "0.5 0.5")
    pivot = (0 - left / width, 1 + top / height) if pivot == "origin" else _numbers(node, "data-pivot", pivot, 2)
    border = [round(side * scale) for side in _numbers(node, "data-border", settings.get("data-border", "0 0 0 0"), 4)]
    svg = _Linker(node, read).document(root, f"{left} {top} {width} {height}", pixels)
    grid, = _numbers(node, "data-check-grid", settings.get("data-check-grid", "0"), 1)
    return Drawing(name, node.place, svg, *pixels, scale, tuple(pivot), tuple(border), "data-alone" in settings, grid)


class _Linker:
    """Copies a sprite with just the definitions that it uses, so that editing its neighbours does not rebake it."""

    def __init__(self, sprite, read):
        self.sprite = sprite
        self.read = read
        self.defs = ElementTree.Element("defs")
        self.names = {}

    def document(self, root, box, pixels):
        svg = ElementTree.Element("svg", xmlns="http://www.w3.org/2000/svg", viewBox=box, preserveAspectRatio="none",
                                  width=str(pixels[0]), height=str(pixels[1]))
        svg.append(self.defs)
        parent = svg
        if root is not self.sprite:
            svg.extend([self._copy(style) for style in root.findall("style") + root.findall("defs/style")])
            parent = ElementTree.SubElement(svg, "g", self._paint(root))
        parent.append(self._group(self.sprite))
        return ElementTree.tostring(svg, encoding="unicode")

    def _paint(self, node):
        return {name: self._relink(node, value) for name, value in node.items()
                if name not in _FRAME_ATTRIBUTES and not name.startswith(("data-", "xmlns"))}

    def _group(self, node):
        group = ElementTree.Element("g", self._paint(node))
        group.extend([self._copy(child) for child in node])
        return group

    def _copy(self, node):
        copy = ElementTree.Element(node.tag, {name: self._relink(node, value) for name, value in node.items()
                                              if name != "id"})
        file, _, name = node.get("href", "").partition("#")
        if name:
            copy.set("href", "#" + self._link(node, name, symbols=node.tag == "use", file=file))
        copy.text = node.text and self._relink(node, node.text)
        copy.tail = node.tail
        copy.extend([self._copy(child) for child in node])
        return copy

    def _relink(self, node, text):
        return _URL.sub(lambda match: f"url(#{self._link(node, match[1], symbols=False)})", text)

    def _scopes(self, user, file):
        if not file:
            return user.scopes
        path = user.place.path.parent / file
        if not path.is_file():
            raise BakeError(user.place, f'there is no file "{file}"')
        return self.read(path).scopes

    def _link(self, user, name, symbols, file=""):
        # A sprite may share its name with the gradient or the shape that it is drawn with.
        found = (node for scope in self._scopes(user, file) for node in scope.get(name, [])
                 if node.tag != "symbol" or symbols and user not in node.iter())
        target = next(found, None)
        if target is None:
            raise BakeError(user.place, f'nothing has the id "{name}"')
        # A symbol used with no size keeps its own coordinates, like a group.
        as_group = target.tag == "symbol" and "width" not in user.attrib
        if (target, as_group) not in self.names:
            self.names[target, as_group] = f"n{len(self.names)}"
            copy = self._group(target) if as_group else self._copy(target)
            copy.set("id", self.names[target, as_group])
            self.defs.append(copy)
        return self.names[target, as_group]
