"""Packs rectangles into pages that are no larger than they need be."""

from typing import NamedTuple

PAGE_LIMIT = 2048


class Page(NamedTuple):
    width: int
    height: int
    spots: dict  # The top-left corner of each rectangle, by its index.


def pack(sizes):
    """Every size must fit a page."""
    waiting = sorted(range(len(sizes)), key=lambda index: sizes[index][::-1], reverse=True)
    pages = []
    while waiting:
        widest = max(sizes[index][0] for index in waiting)
        tries = [_fill(sizes, waiting, width) for width in [*range(widest, PAGE_LIMIT, 128), PAGE_LIMIT]]
        whole = [page for page in tries if len(page.spots) == len(waiting)]
        pages.append(min(whole, key=lambda page: page.width * page.height) if whole else tries[-1])
        waiting = [index for index in waiting if index not in pages[-1].spots]
    return pages


def _fill(sizes, order, page_width):
    """Puts each rectangle as near the top as the skyline of those before it allows."""
    skyline = [(0, page_width, 0)]  # Left, right and depth of each stretch.
    spots = {}
    for index in order:
        width, height = sizes[index]
        y, x = min((max(depth for left, right, depth in skyline if left < x + width and right > x), x)
                   for x, _, _ in skyline if x + width <= page_width)
        if y + height > PAGE_LIMIT:
            continue
        spots[index] = (x, y)
        skyline = ([(left, min(right, x), depth) for left, right, depth in skyline if left < x]
                   + [(x, x + width, y + height)]
                   + [(max(left, x + width), right, depth) for left, right, depth in skyline if right > x + width])
    return Page(max(x + sizes[index][0] for index, (x, _) in spots.items()),
                max(y + sizes[index][1] for index, (_, y) in spots.items()), spots)
