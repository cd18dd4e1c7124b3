"""Pictures in memory. Work is done on whole buffers, since a Python loop over pixels would take minutes."""

import ctypes
from typing import NamedTuple

_LIBPNG = ctypes.CDLL("libpng16.so.16")  # It comes with rsvg-convert.
_RGB, _RGBA = 2, 3
_SEEN = bytes([0] + [255] * 255)


class _PngImage(ctypes.Structure):
    _fields_ = [("opaque", ctypes.c_void_p),
                *((name, ctypes.c_uint32) for name in "version width height format flags colours status".split()),
                ("message", ctypes.c_char * 64)]

    def call(self, function, *arguments):
        if not function(ctypes.byref(self), *arguments):
            raise OSError(self.message.decode())


class Picture(NamedTuple):
    """Rows from the top, four bytes a pixel, straight alpha."""
    width: int
    height: int
    data: bytearray

    @staticmethod
    def blank(width, height):
        return Picture(width, height, bytearray(width * height * 4))

    @staticmethod
    def read(path):
        image = _PngImage(version=1)
        image.call(_LIBPNG.png_image_begin_read_from_file, bytes(path))
        image.format = _RGBA
        buffer = ctypes.create_string_buffer(image.width * image.height * 4)
        image.call(_LIBPNG.png_image_finish_read, None, buffer, 0, None)
        return Picture(image.width, image.height, bytearray(buffer))

    def write(self, path):
        """An opaque picture is written without alpha, which tells the renderer that it need not blend."""
        data = bytearray(self.data)
        opaque = data[3::4].count(255) == self.width * self.height
        if opaque:
            del data[3::4]
        image = _PngImage(version=1, width=self.width, height=self.height, format=_RGB if opaque else _RGBA)
        image.call(_LIBPNG.png_image_write_to_file, bytes(path), 0, bytes(data), 0, None)

    def rows(self):
        stride = self.width * 4
        return [self.data[start:start + stride] for start in range(0, len(self.data), stride)]

    def paste(self, other, x, y):
        for index, row in enumerate(other.rows()):
            start = ((y + index) * self.width + x) * 4
            self.data[start:start + len(row)] = row

    def padded(self, margin):
        """With its edge pixels repeated outward, so that filtering never reaches a neighbour in the atlas."""
        rows = [row[:4] * margin + row + row[-4:] * margin for row in self.rows()]
        rows = rows[:1] * margin + rows + rows[-1:] * margin
        return Picture(self.width + 2 * margin, self.height + 2 * margin, bytearray().join(rows))

    def bled(self, reach=2):
        """With colour spread into the clear pixels near visible ones, where black would filter into a fringe."""
        seen = self.data[3::4].translate(_SEEN)
        if 0 not in seen:
            return self
        mask = bytearray(len(self.data))
        mask[0::4] = mask[1::4] = mask[2::4] = seen
        # The picture is one long number, and shifting that number moves the picture.
        filled = int.from_bytes(mask)
        colour = int.from_bytes(self.data) & filled
        pixel, clear = b"\xff\xff\xff\0", bytes(4)
        anywhere = int.from_bytes(pixel * self.width * self.height)
        not_last = int.from_bytes((pixel * (self.width - 1) + clear) * self.height)
        not_first = int.from_bytes((clear + pixel * (self.width - 1)) * self.height)
        moves = [(int.__lshift__, 32, not_last), (int.__rshift__, 32, not_first),
                 (int.__lshift__, 32 * self.width, anywhere), (int.__rshift__, 32 * self.width, anywhere)]
        for shift, bits, allowed in moves * reach:
            gained = shift(filled, bits) & (allowed ^ (allowed & filled))
            colour |= shift(colour, bits) & gained
            filled |= gained
        data = bytearray(colour.to_bytes(len(self.data)))
        data[3::4] = self.data[3::4]
        return Picture(self.width, self.height, data)
