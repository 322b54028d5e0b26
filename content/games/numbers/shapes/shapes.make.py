"""Draws every shape and, from the same outline, the hole that it fits. All share one face."""

import math
import sys
from pathlib import Path


def polygon(corners, *radii):
    """Corners around the origin, the first at the top, at each of the radii in turn."""
    turns = [(2 * math.pi * i / corners, radii[i % len(radii)]) for i in range(corners)]
    return "M" + "L".join(f"{r * math.sin(a):.1f} {-r * math.cos(a):.1f}" for a, r in turns) + "z"


def flower(petals):
    points = polygon(petals, 38)[1:-1].split("L")
    return f"M{points[-1]}" + "".join(f"A19 19 0 0 1 {point}" for point in points) + "z"


# The outline, the colour and the rim's colour. Every outline stays within about 60 of the
# origin, so that neighbours do not touch however they are turned.
SHAPES = {
    "circle": ("M-48 0a48 48 0 1 0 96 0 48 48 0 1 0-96 0z", "#F9524F", "#CF3340"),
    "square": ("M-41-41h82v82h-82z", "#3FA9F5", "#2483CC"),
    "triangle": ("M0-53L51 35H-51z", "#5CC551", "#3C9E3F"),
    "star": (polygon(10, 57, 29), "#FFC83D", "#E89F14"),
    "heart": ("M0 50C-80-4-38-70 0-28 38-70 80-4 0 50z", "#FF7DB8", "#E0529A"),
    "moon": ("M22-48A52 52 0 1 0 48 26 45 45 0 0 1 22-48z", "#A98BF5", "#7F5BD9"),
    "drop": ("M0-57C14-34 37-12 37 14a37 37 0 0 1-74 0C-37-12-14-34 0-57z",
             "#4FD2E8", "#27A8C4"),
    "cross": ("M-16-49h32v33h33v32H16v33h-32V16h-33v-32h33z", "#FF8A3D", "#DB6620"),
    "hexagon": (polygon(6, 53), "#2FB8A8", "#1E8F85"),
    "arrow": ("M-50-19H2v-27L55 0 2 46V19h-52z", "#B4D93C", "#88AE1F"),
    "flower": (flower(6), "#DB72E0", "#B04AB8"),
    "dome": ("M-53 26a53 53 0 0 1 106 0z", "#7C8CF8", "#5665D6"),
}

FACE = """<g fill="#3B2A4A"><ellipse cx="-11" cy="-5" rx="4.2" ry="5.4"/>
<ellipse cx="11" cy="-5" rx="4.2" ry="5.4"/></g>
<g fill="#fff"><circle cx="-12" cy="-7" r="1.7"/><circle cx="10" cy="-7" r="1.7"/>
<g opacity=".4"><ellipse cx="-19" cy="5" rx="5" ry="3.5"/><ellipse cx="19" cy="5" rx="5" ry="3.5"/>
</g></g><path d="M-7 6q7 9 14 0" fill="none" stroke="#3B2A4A" stroke-width="3.4"
stroke-linecap="round"/>"""


def layer(outline, colour, grown):
    """The outline, grown by a stroke that rounds its corners."""
    return (f'<path d="{outline}" fill="{colour}" stroke="{colour}" stroke-width="{2 * grown}" '
            'stroke-linejoin="round"/>')


def symbol(name, *layers):
    return (f'<symbol id="{name}" viewBox="0 0 150 150"><g transform="translate(75 75)">'
            f'{"".join(layers)}</g></symbol>')


# The rims run all the way round, since a lip below would point anywhere once a shape is turned.
symbols = [symbol("face", FACE)]
for name, (outline, colour, rim) in SHAPES.items():
    symbols.append(symbol(name, layer(outline, rim, 8), layer(outline, colour, 4)))
    symbols.append(symbol(f"{name}_hole", layer(outline, "#FFEBC6", 15),
                          layer(outline, "#8A5A30", 11), layer(outline, "#A5713F", 6)))

(Path(sys.argv[1]) / "shapes.sheet.svg").write_text(
    '<svg xmlns="http://www.w3.org/2000/svg">' + "\n".join(symbols) + "</svg>\n")
