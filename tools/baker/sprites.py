"""Writes one sprite: its PNG files and its row of sprites.tsv."""

from . import svg
from .job import BakeError

SCALE = 2
HALF_COPY_ABOVE = 700_000  # Baked pixels.
LONGEST_SIDE = 8192  # Baked pixels; tablets load no larger texture.


def write(output, name, document, box, pivot=None, border=(0, 0, 0, 0)):
    """`box` and `pivot` are in the drawing's own space; `border` is left, top, right, bottom."""
    left, top, width, height = box
    if not 0 < min(width, height) <= max(width, height) <= LONGEST_SIDE / SCALE:
        raise BakeError(f"each side must be from 1 to {LONGEST_SIDE // SCALE} pixels")
    output.write(f"{name}.png", svg.render(document, box, SCALE))
    has_half = width * height * SCALE**2 > HALF_COPY_ABOVE
    if has_half:
        output.write(f"{name}.half.png", svg.render(document, box, SCALE / 2))

    x, y = pivot or (left + width / 2, top + height / 2)
    border_left, border_top, border_right, border_bottom = border
    row = (width, height, (x - left) / width, 1 - (y - top) / height,
           border_left, border_bottom, border_right, border_top, has_half)
    output.sprites.append("\t".join([name, *(f"{round(value, 5):g}" for value in row)]))
