"""Packs rectangles into pages that are no larger than they need be."""

from typing import NamedTuple

# A page is loaded whole, and is in memory twice while it is decoded, so pages are kept small.
PAGE_LIMIT = 1024
# A little more is allowed where it keeps a folder on one page, and so a character in one draw call.
ONLY_PAGE_LIMIT = 1280


class Page(NamedTuple):
    width: int
    height: int
    spots: dict  # The top-left corner of each rectangle, by its index.


def pack(sizes):
    """Every size must fit a page."""
    waiting = sorted(range(len(sizes)), key=lambda index: sizes[index][::-1], reverse=True)
    pages = []
    while waiting:
        page = _fill_best(sizes, waiting, PAGE_LIMIT)
        if not pages and len(page.spots) < len(sizes):
            roomy = _fill_best(sizes, waiting, ONLY_PAGE_LIMIT)
            if len(roomy.spots) == len(sizes):
                return [roomy]
        pages.append(page)
        waiting = [index for index in waiting if index not in page.spots]
    return pages


def _fill_best(sizes, order, limit):
    """The smallest page that holds them all, or else a full one."""
    widest = max(sizes[index][0] for index in order)
    tries = [_fill(sizes, order, width, limit) for width in [*range(widest, limit, 128), limit]]
    whole = [page for page in tries if len(page.spots) == len(order)]
    return min(whole, key=lambda page: page.width * page.height) if whole else tries[-1]


def _fill(sizes, order, page_width, page_height):
    """Puts each rectangle as near the top as the skyline of those before it allows."""
    skyline = [(0, page_width, 0)]  # Left, right and depth of each stretch.
    spots = {}
    for index in order:
        width, height = sizes[index]
        y, x = min((max(depth for left, right, depth in skyline if left < x + width and right > x), x)
                   for x, _, _ in skyline if x + width <= page_width)
        if y + height > page_height:
            continue
        spots[index] = (x, y)
        skyline = ([(left, min(right, x), depth) for left, right, depth in skyline if left < x]
                   + [(x, x + width, y + height)]
                   + [(max(left, x + width), right, depth) for left, right, depth in skyline if right > x + width])
    return Page(max(x + sizes[index][0] for index, (x, _) in spots.items()),
                max(y + sizes[index][1] for index, (_, y) in spots.items()), spots)
