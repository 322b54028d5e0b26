"""The safari's animals, as one-bone skins, and the backdrops of its five places."""

import json
import sys
from pathlib import Path

OUT = Path(sys.argv[1])
PLACES = json.loads((Path(__file__).parent / "places.json").read_text())

SKIN = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 170 170" data-rig="safari" data-pivot="85 160">
  <g id="body" data-pivot="85 160"><image href="emoji:{}" width="170" height="170"/></g>
</svg>"""


def prop(name, x, y, width):
    source = name if name.startswith("emoji:") else "art:kit/scenery/" + name
    return f'<image href="{source}" x="{x}" y="{y}" width="{width}"/>'


def row(name, y, width, step):
    """Props along the horizon, a little uneven."""
    return "".join(prop(name, x, y + x % 37, width) for x in range(-20, 1750, step))


def scattered(names):
    """Small things on the ground, clear of the hiding places."""
    places = [(90, 560), (230, 680), (60, 400), (640, 470), (930, 420), (1230, 450), (1560, 520), (1660, 660), (1640, 380)]
    return "".join(prop(names[i % len(names)], x, y, 46) for i, (x, y) in enumerate(places))


ACACIA = """<g transform="translate({} {})scale({})"><path d="M0 0v-60l-40-50M0-60l36-50" fill="none" stroke="#B98A5E"
  stroke-width="12" stroke-linecap="round"/><path d="M-110-104q10-50 110-54t110 54z" fill="#A9BE62"/></g>"""
CLOUDS = prop("cloud", 120, 40, 190) + prop("cloud_long", 1130, 50, 240) + prop("cloud_small", 760, 70, 110)
RAYS = '<path d="M400 0h120l-160 420H150zM860 0h90l-40 420H740zM1260 0h130l120 420h-220z" fill="#fff" opacity=".16"/>'

# The sky from top to horizon, the ground from far to near, what stands far off, and what lies about.
LOOKS = {
    "savannah": (["#FFD9A0", "#FFF3D6"], ["#F1DFA0", "#EBD488", "#E2C673"],
                 prop("sun", 640, 40, 140) + "".join(ACACIA.format(*at) for at in [(130, 330, 1.5), (900, 280, .7), (1180, 270, .9), (1600, 320, 1.4)]),
                 scattered(["emoji:sheaf-of-rice", "rock"])),
    "farm": (["#A5DEFF", "#EAF8FF"], ["#CFEFB8", "#B9E69E", "#A5DC88"],
             CLOUDS + prop("emoji:house-with-garden", 1080, 110, 170) + row("fence", 225, 170, 333) + prop("apple_tree", 20, 90, 200) + prop("tree", 1530, 80, 200),
             scattered(["daisy", "grass", "tulip"])),
    "forest": (["#BFE6E0", "#F0F8DC"], ["#BFE0AE", "#A8D598", "#94C987"],
               row("pine", 30, 150, 190) + row("autumn_tree", 70, 150, 470),
               scattered(["mushroom", "grass", "emoji:fallen-leaf"])),
    "jungle": (["#A8E6CF", "#EFFADB"], ["#D3EBB8", "#E4E6B4", "#DDD39E"],
               RAYS + row("emoji:palm-tree", 60, 220, 430) + row("bush", 220, 130, 310),
               scattered(["emoji:hibiscus", "tall_grass", "emoji:herb"])),
    "sea": (["#7CCBF2", "#C8F0F5"], ["#C4E8E0", "#EDE8C4", "#F6E4B4"],
            RAYS + row("tall_grass", 170, 120, 240) + row("emoji:bubbles", 50, 70, 410),
            scattered(["emoji:spiral-shell", "emoji:coral", "rock"])),
}

BACKDROP = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1750 750">
  <linearGradient id="sky" x2="0" y2="1"><stop stop-color="{sky[0]}"/><stop offset=".4" stop-color="{sky[1]}"/></linearGradient>
  <rect width="1750" height="750" fill="url(#sky)"/>
  <path d="M0 250q260-70 560-10t600-10t590 0v520H0z" fill="{ground[0]}"/>
  <g opacity=".6">{far}</g>
  <path d="M0 320q420-50 880-10t870-10v450H0z" fill="{ground[1]}"/>
  <path d="M0 520q460-70 900-10t850-20v260H0z" fill="{ground[2]}"/>
  <g opacity=".75">{near}</g>
</svg>"""

for name, place in PLACES.items():
    sky, ground, far, near = LOOKS[name]
    (OUT / f"{name}.svg").write_text(BACKDROP.format(sky=sky, ground=ground, far=far, near=near))
    for animal in place["animals"]:
        (OUT / f"{animal}.skin.svg").write_text(SKIN.format(animal))
