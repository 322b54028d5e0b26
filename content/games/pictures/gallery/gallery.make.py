"""Composes the pictures that are turned and cut up.

A picture is four cells by three, and every cell holds something with a clear top and bottom, so
that no tile and no piece is only sky. A character covers two cells by two. The three columns at
the left, and the two rows at the bottom, also make a picture by themselves.
"""

import sys
from pathlib import Path

from places import PLACES

CELL = 200
CAST = {"olu", "rumi", "fenna", "pipo", "bako", "momo", "lulu"}

# The place, then the rows from the top, then what lies at the character's feet.
PICTURES = {
    "picnic": ("meadow", "sun-with-face dove balloon honeybee",
               "@apple_tree fenna . house-with-garden", "basket . . hedgehog", "tulip red-apple"),
    "farm": ("fields", "sun-behind-small-cloud dove helicopter balloon",
             "pipo . tractor house", ". . rooster cow", "front-facing-baby-chick carrot"),
    "beach": ("beach", "parrot sun-with-face kite helicopter",
              "sailboat momo . spouting-whale", "crab . . umbrella-on-ground", "bucket spiral-shell"),
    "winter": ("snow", "cloud-with-snow owl aerial-tramway dove",
               "bako . evergreen-tree house", ". . snowman penguin", "sled wrapped-gift"),
    "moon": ("moon", "rocket flying-saucer full-moon-face ringed-planet",
             "satellite-antenna olu . telescope", "robot . . alien-monster", "rock gem-stone"),
    "reef": ("sea", "dolphin tropical-fish jellyfish blowfish",
             "fish whale squid shark", "octopus coral turtle crab", ""),
    "party": ("room", "balloon framed-picture mantelpiece-clock piata",
              "potted-plant lulu . teddy-bear", "birthday-cake . . wrapped-gift", "cupcake candy"),
    "jungle": ("jungle", "parrot butterfly sloth sun-with-face",
               "rumi . monkey palm-tree", ". . tiger gorilla", "pineapple banana"),
    "town": ("town", "helicopter sun-behind-cloud dove balloon",
             "school house office-building convenience-store",
             "fire-engine taxi bus police-car", ""),
    "camp": ("night", "first-quarter-moon-face owl bat flying-saucer",
             "tent fenna . evergreen-tree", "fire . . badger", "mushroom backpack"),
    "savanna": ("sand", "sun-with-face eagle helicopter parrot",
                "giraffe momo . palm-tree", "zebra . . rhinoceros", "cactus lizard"),
    "fair": ("dusk", "balloon kite rainbow dove",
             "bako . circus-tent ferris-wheel", ". . carousel-horse popcorn",
             "soft-ice-cream lollipop"),
    "pond": ("pond", "sun-behind-small-cloud dove balloon honeybee",
             "@blossom_tree pipo . flamingo", "turtle . . swan", "lotus duck"),
    "castle": ("dusk", "dragon rainbow sun-with-face dove",
               "lulu . castle @blossom_tree", ". . horse fountain", "crown rose"),
    "band": ("room", "musical-notes bell parrot musical-note",
             "guitar rumi . saxophone", "drum . . accordion", "radio long-drum"),
    "autumn": ("autumn", "cloud-with-rain kite owl umbrella",
               "olu . @autumn_tree deer", ". . chipmunk jack-o-lantern", "mushroom snail"),
}


def image(name, x, foot, size):
    source = f"art:kit/scenery/{name[1:]}" if name.startswith("@") else f"emoji:{name}"
    return (f'<image href="{source}" x="{x - size / 2}" y="{foot - size}" '
            f'width="{size}" height="{size}"/>')


def shadow(x, y, width):
    return f'<ellipse cx="{x}" cy="{y}" rx="{width / 2}" ry="10" fill="#3B2A4A" opacity=".13"/>'


def thing(name, col, row, stands):
    x, sway = (col + 0.5) * CELL, 9 if col % 2 else -9
    if row == 0:
        return image(name, x, 172 + sway, 138)
    foot = (row + 1) * CELL - 14 + sway / 2
    return (shadow(x, foot - 10, 140) if stands else "") + image(name, x, foot, 172)


def character(name, col, props):
    x = (col + 1) * CELL
    figure = f'<image href="art:kit/cast/{name}" x="{x - 170}" y="150" width="340" height="442"/>'
    return figure + "".join(image(prop, x + side, 586, 84) for prop, side in zip(props, (-146, 146)))


def compose(place, *lines):
    *rows, props = (line.split() for line in lines)
    things, figures = [], []
    for row, names in enumerate(rows):
        for col, name in enumerate(names):
            if name in CAST:
                figures.append(character(name, col, props))
            elif name != ".":
                things.append(thing(name, col, row, stands=place != "sea" or row == 2))
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 600">'
            f'{PLACES[place]}{"".join(things + figures)}</svg>')


for title, picture in PICTURES.items():
    (Path(sys.argv[1]) / f"{title}.svg").write_text(compose(*picture))
