"""Lays out the pets' six lands: each is an island in map.json and a backdrop in the sheet `lands`.

The map is in world units with y up. Its ground is discs, flattened into ovals and drawn in order.
"""

import json
import math
import random
import sys
from pathlib import Path

FLATTENING = 0.62
SHALLOWS, FOAM, WATER = 0x72D3F3, 0xB5ECFA, 0x6FCFF2
SAND, ICE = (0xFBE3AE, 0xE2B877), (0xE9F6FF, 0x8DBFE8)  # A shore's top and its side.
# An island is a few discs that overlap: x, y, radius.
LOBES = [(0, 0, 3.7), (-2.1, -0.45, 2.5), (2.2, 0.35, 2.45), (1.3, -0.9, 2.4)]
OWN_PROPS = ("palm fern volcano cactus pyramid acacia igloo peak snow_pine cottage barn hay castle rainbow "
             "crystal lighthouse boat whale snowman sunflower hibiscus crab fish").split()

# Props are "name x y scale", from the island's middle. "turf" is the top, the edge and the patches.
LANDS = {
    "meadow": dict(
        at=(0, -0.5), flip=1, shore=SAND, turf=(0x92DB7C, 0x68BE5E, 0xA9E68E), sky=("#A8E0FA", "#E9F9F4"),
        pets={"Tibo": (-1.6, -1.2), "Mila": (1.6, -1.3)},
        props="cottage 0 1.1 .85, apple_tree -2.7 .8 .68, tree 2.5 1.3 .6, blossom_tree 3.7 .3 .52, berry_bush -3.7 -.6 .5,"
              "fence -1.5 1.5 .42, daisy -.1 -1.7 .6, tulip .2 -.3 .55, mushroom 3.1 -1 .6, pink_flower -3 -1.3 .6,"
              "blue_flower 2.7 -1.7 .55, grass -.4 .3 .6, grass 1.7 .7 .6, butterfly -4 1.2 .6",
        far="tree cottage apple_tree tall_tree blossom_tree", near="flower_bush daisy tulip mushroom pink_flower"),
    "ice": dict(
        at=(-14.8, 0.2), flip=-1, shore=ICE, turf=(0xB9DDF7, 0x9CCAEF, 0xD3EBFC), sky=("#9CC4F2", "#EAF5FF"),
        pets={"Yuki": (1.6, -1.2), "Luna": (-1.8, -1.4)},
        props="peak -1.5 1.2 .85, peak -3.1 .7 .55, igloo .9 .8 .75, snow_pine 2.7 1 .7, snow_pine 3.8 -.1 .6,"
              "snow_pine -3.9 0 .55, snowman -3.1 -1.1 .85",
        far="peak igloo peak snow_pine snow_pine", near="snowman snow_pine crystal"),
    "jungle": dict(
        at=(14.7, -0.2), flip=1, shore=SAND, turf=(0x58BE6C, 0x3A9C58, 0x70CE7C), sky=("#9FE6D6", "#F0FBD9"),
        pets={"Kiko": (-2, -1.2), "Taro": (1.4, -1.4)},
        props="volcano .3 1 .85, palm -2.1 1 .72, palm -3.7 -.2 .62, palm 2.7 1.1 .75, palm 3.9 .2 .58, fern -.9 .5 .5,"
              "fern 3.1 -1 .6, hibiscus -.3 -1.5 .7, hibiscus 1.9 .6 .6, mushroom -3.3 -1.2 .55",
        far="palm volcano palm palm fern", near="fern hibiscus fern mushroom"),
    "farm": dict(
        at=(-8.5, -8.4), flip=1, shore=SAND, turf=(0xBCDD62, 0x97C04A, 0xD2E87E), sky=("#B4E2FA", "#FFF6D9"),
        pets={"Bibi": (-1.6, -1.2), "Dodo": (1.8, -1.2)}, pond=(1.9, -1.1, 1.35),
        props="barn -.1 1 .85, autumn_tree -2.7 .8 .6, hay 1.9 1 .7, hay 2.7 .7 .5, fence 3.3 1.2 .42, sunflower -3.9 -.5 .8,"
              "sunflower -3.4 -.9 .8, sunflower -3 -1.4 .7, tall_grass 3.8 -.2 .6, daisy .1 -1.8 .55",
        far="autumn_tree barn hay apple_tree fence", near="sunflower hay sunflower tall_grass"),
    "desert": dict(
        at=(8.5, -8.4), flip=-1, shore=SAND, turf=(0xF5C463, 0xE0A346, 0xFAD686), sky=("#FFD9A0", "#FFF4DC"),
        pets={"Nino": (-1.7, -1.4), "Kimi": (1.7, -1.2)},
        props="pyramid .2 .9 .8, pyramid 2.2 .8 .5, acacia -2.7 .8 .8, cactus 3.7 -.5 .75, cactus -3.7 -.2 .55,"
              "rock 0 -1.6 .45, tall_grass 3 -1.4 .45, crab -3.6 -1.9 .7",
        far="acacia pyramid pyramid acacia cactus", near="cactus rock tall_grass"),
    "dream": dict(
        at=(0, 7.2), flip=-1, shore=(0xFFE0F0, 0xE5A9D0), turf=(0xC5A8F5, 0xA283E3, 0xD8C2FA), sky=("#C9B8F7", "#FFE6F3"),
        pets={"Sami": (-1.9, -1.4), "Nela": (1.9, -1.3)},
        props="castle -2.5 .7 .78, rainbow .3 .5 .72, blossom_tree 3 .7 .58, crystal -3.8 -.1 .75, crystal 3.8 -.6 .65,"
              "mushroom 0 -1.5 .65, pink_flower -.5 -.6 .5, blue_flower .5 -.5 .5",
        far="blossom_tree castle rainbow blossom_tree crystal", near="crystal mushroom pink_flower blue_flower"),
}
ISLETS = [(0, -9.2, "lighthouse"), (-11.3, 7.7, "palm"), (8.2, -3.4, "palm"), (-8.3, 3.2, "rock"), (11.5, 8.3, "rock"), (-18.8, -8.8, "rock"), (18.8, -8.5, "cactus")]
AFLOAT = ("boat 7.4 2.1 .9, whale -7.9 -1.7 .9, fish 4.4 -4.5 .7, fish -5.6 3.3 .7, whale -16.5 7.2 1,"
          "boat 17.2 6.4 1, fish 7.2 9.6 .8, fish 8.1 10.1 .6, boat -6.8 10 .9, boat -18.2 -5.4 1, fish 19.4 -4.9 .8,"
          "fish -13 -10.6 .8, whale 19.6 -11 1, fish 4.5 10.8 .7")


def sprite(name):
    return ("meta/props/" if name in OWN_PROPS else "kit/scenery/") + name


def point(x, y):
    return [round(x, 2), round(y, 2)]


def disc(x, y, radius, colour):
    return {"at": point(x, y), "radius": round(radius, 2), "colour": colour}


def props(text, x=0, y=0, **more):
    rows = (entry.split() for entry in text.split(","))
    return [{"sprite": sprite(name), "at": point(x + float(dx), y + float(dy)), "scale": float(scale), **more}
            for name, dx, dy, scale in rows]


def layers(lobes, *steps):
    """The lobes once for each step: how much it grows them, how far it lowers them, and its colour."""
    return [disc(x, y - drop, radius + growth, colour) for growth, drop, colour in steps for x, y, radius in lobes]


def stepping_stones(start, end):
    stones = [(start[0] + (end[0] - start[0]) * i / 14, start[1] + (end[1] - start[1]) * i / 14, .3) for i in range(5, 10)]
    return layers(stones, (.12, .12, FOAM), (0, .1, 0xA79FB8), (0, 0, 0xDDD7E6))


def plan():
    water, land, standing, pets = [], [], props(AFLOAT, floats=True), {}
    for name, it in LANDS.items():
        (x, y), (shore, cliff), (top, edge, patch) = it["at"], it["shore"], it["turf"]
        lobes = [(x + it["flip"] * dx, y + dy, radius) for dx, dy, radius in LOBES]
        water += layers(lobes, (1.15, .3, SHALLOWS))
        land += layers(lobes, (.62, .36, FOAM), (.45, .32, cliff), (.45, .08, shore), (0, .04, edge), (0, -.12, top))
        land += [disc(x + dx, y + dy, radius, patch) for dx, dy, radius in ((-1.7, -.9, 1.3), (1.7, -1, 1.3), (0, .9, 1.7))]
        if "pond" in it:
            dx, dy, radius = it["pond"]
            land += layers([(x + dx, y + dy, radius)], (.12, 0, shore), (0, 0, WATER))
        if name != "meadow":
            water += stepping_stones(LANDS["meadow"]["at"], it["at"])
        standing += props(it["props"], x, y)
        pets |= {pet: point(x + dx, y + dy) for pet, (dx, dy) in it["pets"].items()}
    for x, y, name in ISLETS:
        land += layers([(x, y, 1.4)], (.6, .25, SHALLOWS), (.18, .26, FOAM), (0, .22, SAND[1]), (0, 0, SAND[0]))
        standing += props(f"{name} 0 0 .8, crab .8 -.4 .6", x, y)

    waves = [point(x * 3.4 + y % 2 * 1.7 + random.uniform(-.7, .7), y * 1.9 + random.uniform(-.4, .4))
             for x in range(-7, 7) for y in range(-7, 8)]
    at_sea = [(x, y) for x, y in waves
              if all(math.hypot(x - it["at"][0], (y - it["at"][1]) / FLATTENING) > 5 for it in LANDS.values())]
    return {"flattening": FLATTENING, "ground": water + land, "waves": at_sea, "pets": pets,
            "props": sorted(standing, key=lambda prop: -prop["at"][1])}


def picture(name, x, ground, height):
    """Stands a prop on `ground`, in a box that is wide enough for any of them."""
    return (f'<image href="art:{sprite(name)}" x="{x - height * 1.3:.0f}" y="{ground - height}" '
            f'width="{height * 2.6:.0f}" height="{height}"/>')


HEIGHTS = dict(hay=110, fence=70, fern=130, cactus=150, crystal=120, igloo=170, pyramid=220, rainbow=200, acacia=230,
               cottage=240, barn=240, snow_pine=210)


def backdrop(name, it):
    """The pet stands at x = 1032 and the bars lie left of 780, so the land's landmark goes on the right."""
    top, edge, patch = (f"#{colour:06X}" for colour in it["turf"])
    far, near = it["far"].split(), it["near"].split()
    horizon = zip((70, 1340, 560, 1560, 1700, 290, 790), far + [far[0], far[4]])
    front = ((60, 700), (220, 640), (420, 735), (720, 700), (1320, 690), (1430, 740), (1560, 640), (1690, 715))
    return f'''<symbol id="{name}" viewBox="0 0 1750 750">
<linearGradient id="{name}-sky" x2="0" y2="1"><stop stop-color="{it["sky"][0]}"/><stop offset=".6" stop-color="{it["sky"][1]}"/></linearGradient>
<rect width="1750" height="750" fill="url(#{name}-sky)"/>
<image href="art:kit/scenery/sun" x="690" y="20" width="150"/><image href="art:kit/scenery/cloud" x="130" y="70" width="240"/>
<image href="art:kit/scenery/cloud_long" x="1400" y="110" width="300"/><image href="art:kit/scenery/cloud_small" x="1190" y="130" width="130"/>
<path d="M0 400q220-110 480-20t520-10t750-10v390H0z" fill="{edge}" opacity=".45"/>
<path d="M0 450q400-60 860-10t890-20v330H0z" fill="{edge}"/>
{"".join(picture(prop, x, 475, HEIGHTS.get(prop, 280)) for x, prop in horizon)}
<rect width="1750" height="750" fill="#fff" opacity=".25"/>
<path d="M0 510q440-50 900-14t850-10v264H0z" fill="{top}"/>
<g fill="{patch}"><ellipse cx="1032" cy="650" rx="270" ry="62"/><ellipse cx="300" cy="600" rx="150" ry="22"/><ellipse cx="1520" cy="570" rx="130" ry="18"/></g>
{"".join(picture(near[i % len(near)], x, y, 84) for i, (x, y) in enumerate(front))}
</symbol>
'''


random.seed(4)
out = Path(sys.argv[1])
(out / "map.json").write_text(json.dumps(plan()))
(out / "lands.sheet.svg").write_text(
    '<svg xmlns="http://www.w3.org/2000/svg">' + "".join(backdrop(*land) for land in LANDS.items()) + "</svg>\n")
