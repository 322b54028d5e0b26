"""Cuts the 800x600 picture into interlocking pieces, once for each size of board.

Every piece gets its filled shape and its seam, in a box that is its cell with the same margin all
round. Pieces are numbered row by row from the upper left.
"""

import random
import sys
from pathlib import Path

WIDTH, HEIGHT = 800, 600
GRIDS = [(2, 2), (3, 2), (3, 3), (4, 3), (4, 4)]

# Three curves from the foot of a tab to its other foot: along the edge from its middle, and out of
# it, in shares of the cell's shorter side.
TAB = [(-.13, 0), (-.02, 0), (-.08, .06), (-.11, .11), (-.17, .26), (.17, .26), (.11, .11),
       (.08, .06), (.02, 0), (.13, 0)]
MARGIN = .25


def edge(start, end, bulge):
    """The path on to `end`, with a tab of that size to the left; below 0 it is a socket."""
    if not bulge:
        return f"L{end[0]:.1f} {end[1]:.1f}"
    along = complex(*end) - complex(*start)
    middle, along = complex(*start) + along / 2, along / abs(along)
    points = [middle + along * complex(a * abs(bulge), -out * bulge) for a, out in TAB]
    foot, *curves = (f"{p.real:.1f} {p.imag:.1f}" for p in points)
    return f"L{foot}C{' '.join(curves)}" + edge(start, end, 0)


def symbols(cols, rows):
    w, h = WIDTH / cols, HEIGHT / rows
    side, chance = min(w, h), random.Random(cols * rows)
    cells = [(col, row) for row in range(rows) for col in range(cols)]
    right = {(c, r): chance.choice((side, -side)) for c, r in cells if c < cols - 1}
    below = {(c, r): chance.choice((side, -side)) for c, r in cells if r < rows - 1}
    m = side * MARGIN
    corners = [(m, m), (m + w, m), (m + w, m + h), (m, m + h)]
    box = f'viewBox="0 0 {round(w + 2 * m)} {round(h + 2 * m)}"'
    for number, (c, r) in enumerate(cells):
        bulges = [-below.get((c, r - 1), 0), right.get((c, r), 0),
                  below.get((c, r), 0), -right.get((c - 1, r), 0)]
        path = f"M{m} {m}" + "".join(map(edge, corners, corners[1:] + corners[:1], bulges)) + "z"
        yield f'<symbol id="shape{number}" {box}><path d="{path}" fill="#fff"/></symbol>'
        yield (f'<symbol id="seam{number}" {box}><path d="{path}" fill="none" stroke="#fff" '
               'stroke-width="5" stroke-linejoin="round"/></symbol>')


for cols, rows in GRIDS:
    sheet = f'<svg xmlns="http://www.w3.org/2000/svg">{"".join(symbols(cols, rows))}</svg>'
    (Path(sys.argv[1]) / f"cut{cols}x{rows}.sheet.svg").write_text(sheet)
