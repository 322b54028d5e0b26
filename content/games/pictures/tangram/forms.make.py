"""Draws the seven pieces, and turns the figures into forms.json, refusing any that is unsound."""

import cmath
import itertools
import json
import math
import sys
from pathlib import Path

from figures import EYES, LEVELS, H, R

PIXELS = 150  # The side of the square, as it is drawn.
ROOM = (6.3, 6.6)  # For a figure inside the frame, in world units.
LARGEST_SIDE = 2.5


def triangle(leg):
    return [0, leg * complex(H, -H), leg * complex(H, H)]


# Unturned outlines, from the point that a figure places them by, in the order of the piece types.
OUTLINES = {
    "small": triangle(1), "med": triangle(R), "big": triangle(2),
    "square": [-.5 - .5j, .5 - .5j, .5 + .5j, -.5 + .5j],
    "slant": [0, R, R + complex(H, H), complex(H, H)],
    "small2": triangle(1), "big2": triangle(2),
}


def middle(points):
    return sum(points) / len(points)


def corners(name, place):
    turn = cmath.rect(1, math.radians(place[2]))
    return [complex(*place[:2]) + corner * turn for corner in OUTLINES[name]]


def overlap(first, second):
    """Two convex shapes are apart when a side of one has all of the other outside it."""
    return not any(all(((point - a) / (b - a)).imag < 1e-6 for point in other)
                   for shape, other in ((first, second), (second, first))
                   for a, b in zip(shape, shape[1:] + shape[:1]))


def right_handed(figure):
    """The parallelogram is never turned over, so a figure that needs that is mirrored."""
    if "slant" not in figure or (figure["slant"][3] - figure["slant"][2]) % 360 == 45:
        return figure
    return {name: (-x, y, (180 - turn) % 360) for name, (x, y, turn, *_) in figure.items()}


def form(title, figure):
    figure = right_handed(figure)
    shapes = {name: corners(name, place) for name, place in figure.items()}
    for a, b in itertools.combinations(shapes, 2):
        if overlap(shapes[a], shapes[b]):
            sys.exit(f"{title}: {a} and {b} overlap")
        # A piece fits only its own target, so twins must be told apart by how they are turned.
        if a.rstrip("2") == b.rstrip("2") and figure[a][2] == figure[b][2]:
            sys.exit(f"{title}: {a} and {b} look the same")
    xs, ys = zip(*((p.real, p.imag) for shape in shapes.values() for p in shape))
    centre = complex(min(xs) + max(xs), min(ys) + max(ys)) / 2
    places = {name: middle(shapes[name]) - centre for name in OUTLINES if name in figure}
    targets = [{"type": list(OUTLINES).index(name), "x": round(at.real, 4), "y": round(at.imag, 4),
                "angle": figure[name][2]} for name, at in places.items()]
    eyes = [[round(x - centre.real, 4), round(y - centre.imag, 4)] for x, y in EYES.get(title, [])]
    fit = min(ROOM[0] / (max(xs) - min(xs)), ROOM[1] / (max(ys) - min(ys)), LARGEST_SIDE)
    return {"emoji": title, "targets": targets, "eyes": eyes}, fit


def level(figures):
    forms, fits = zip(*itertools.starmap(form, figures.items()))
    return {"side": round(min(fits), 2), "forms": forms}


def inset(points, by):
    """A convex outline moved inward by `by` on every side."""
    centre = middle(points)
    lines = []
    for a, b in zip(points, points[1:] + points[:1]):
        normal = (b - a) * 1j / abs(b - a)
        if ((centre - a) * normal.conjugate()).real < 0:
            normal = -normal
        lines.append((a + normal * by, b - a))
    corners = []
    for (p, d), (q, e) in zip(lines[-1:] + lines[:-1], lines):
        # p + s d = q + t e
        s = ((q - p) * e.conjugate()).imag / (d * e.conjugate()).imag
        corners.append(p + s * d)
    return corners


GAP = 5  # Pixels that each piece gives up on every side, so that pieces that meet show a seam.
ROUNDING = 7


def symbol(number, outline):
    """Flat and white, to be tinted, with rounded corners and a little room around it."""
    points = [(p - middle(outline)) * PIXELS for p in outline]
    w = math.ceil(max(abs(p.real) for p in points)) + 2
    h = math.ceil(max(abs(p.imag) for p in points)) + 2
    core = inset(points, GAP + ROUNDING)
    path = "M" + "L".join(f"{w + p.real:.1f} {h - p.imag:.1f}" for p in core) + "z"
    return (f'<symbol id="{number}" viewBox="0 0 {2 * w} {2 * h}">'
            f'<path d="{path}" fill="#fff" stroke="#fff" stroke-width="{2 * ROUNDING}" '
            'stroke-linejoin="round" stroke-linecap="round"/></symbol>')


out = Path(sys.argv[1])
(out / "forms.json").write_text(json.dumps([level(figures) for figures in LEVELS]))
(out / "emoji.txt").write_text("".join(f"{title}\n" for figures in LEVELS for title in figures))
(out / "pieces.sheet.svg").write_text(
    '<svg xmlns="http://www.w3.org/2000/svg">'
    + "".join(itertools.starmap(symbol, enumerate(OUTLINES.values()))) + "</svg>")
