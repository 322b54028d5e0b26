"""Draws the meadow, the desert and the snowy night: sky, layers, ground, planks and flowers."""

import random
import sys
from pathlib import Path

from drawing import hazy, hills, layer, mountain, place, prop, sky, svg


def meadow():
    rainbow = "".join(
        f'<circle cx="1130" cy="560" r="{400 - 18 * i}" fill="none" stroke="{colour}" '
        f'stroke-width="18" opacity=".4"/>'
        for i, colour in enumerate(["#FF7F8E", "#FFC83D", "#7EDB74", "#8A83F0"]))
    mill = ('<path d="M-26 0l10-96h32L26 0z" fill="#FFF6E2"/><path d="M-22-94L0-122l22 28z" fill="#F3A79B"/>'
            '<path d="M-44-136L44-48M44-136L-44-48" stroke="#D9B792" stroke-width="13"/>'
            '<circle cy="-92" r="7" fill="#F3A79B"/><path d="M-8 0v-20a8 8 0 0 1 16 0V0z" fill="#D9B792"/>')
    return {
        "sky": sky("#6FCBFF", "#BFE9FF", "#F2FBEA", rainbow),
        "far": layer(700, [
            prop("cloud", 90, 190, 95, 0.9), prop("cloud_long", 560, 110, 66, 0.7),
            prop("cloud_small", 900, 250, 60, 0.9), prop("cloud", 1180, 130, 80, 0.8),
            mountain(260, 270, 330, "#A9D8EF", "#F4FBFF"), mountain(520, 330, 280, "#B7E0F2", "#F4FBFF"),
            mountain(1150, 300, 350, "#A9D8EF", "#F4FBFF"),
            hills(470, 20, 2, 1, "#C2EBC0"), place(mill, 820, 505)]),
        "near": layer(380, [
            hills(205, 14, 3, 0, "#ACE39C"),
            hazy("#C8EFCB", prop("tree", 60, 240, 190), prop("tall_tree", 250, 236, 150),
                 prop("tree", 560, 240, 160), prop("bush", 730, 240, 54),
                 prop("pine", 900, 238, 160),
                 prop("tree", 990, 244, 200), prop("tall_tree", 1330, 240, 170)),
            hills(238, 5, 4, 2, "#9ADC88")]),
    }


def desert():
    pyramid = ('<path d="M-190 0L0-190 190 0z" fill="#F6CF96"/><path d="M50 0L0-190 190 0z" fill="#E9B67F"/>'
               '<path d="M-140-48H36M-92-96H24M-46-142H12" stroke="#E9B67F" stroke-width="3"/>')
    mesa = ('<path d="M-170 0l46-60 14-100q2-14 16-14H70q14 0 16 14l12 84 40 10L180 0z" fill="#F2B79B"/>'
            '<path d="M-108-132H84M-116-92H90" stroke="#F8CDB2" stroke-width="11"/>')
    sun = "".join(f'<circle cx="1120" cy="230" r="{r}" fill="#FFFBE0" opacity="{opacity}"/>'
                  for r, opacity in [(170, 0.18), (125, 0.3), (84, 1)])
    return {
        "sky": sky("#FFB27A", "#FFDDA0", "#FFF3CF", sun),
        "far": layer(700, [
            prop("cloud_long", 180, 170, 62, 0.55), prop("cloud_long", 880, 110, 50, 0.45),
            place(pyramid, 330, 490, 1.15), place(pyramid, 570, 495, 0.7), place(mesa, 1020, 495),
            place(mesa, 1290, 500, 0.6), hills(470, 16, 2, 0, "#FBDFA6")]),
        "near": layer(380, [
            hills(190, 20, 2, 2, "#F7D08C"),
            hazy("#FBDFA6", prop("emoji:palm-tree", 110, 256, 200), prop("emoji:palm-tree", 270, 256, 140),
                 prop("emoji:palm-tree", 1130, 256, 180)),
            prop("emoji:camel", 640, 226, 84, 0.55), prop("emoji:camel", 735, 228, 62, 0.55),
            hills(236, 7, 3, 1, "#F2C27A")]),
    }


def snow():
    scatter = random.Random(3)
    stars = "".join(
        f'<circle cx="{scatter.randrange(1750)}" cy="{scatter.randrange(430)}" '
        f'r="{scatter.uniform(1.2, 3):.1f}" fill="#FFF6C9" opacity="{scatter.uniform(0.4, 1):.2f}"/>'
        for _ in range(130))
    lights = "".join(
        f'<path d="M-50 {y}C300 {y - 190} 560 {y + 90} 900 {y - 40}S1500 {y - 170} 1800 {y - 40}" '
        f'fill="none" stroke="{colour}" stroke-width="{width}" opacity=".07"/>'
        for y, colour in [(270, "#6FFFD2"), (330, "#E69BFF")] for width in (100, 70, 40))
    moon = ('<circle cx="1150" cy="190" r="95" fill="#FFF6C9" opacity=".1"/>'
            '<circle cx="1150" cy="190" r="62" fill="#FFF6C9"/><g fill="#F0E2A6">'
            '<circle cx="1128" cy="172" r="12"/><circle cx="1170" cy="212" r="15"/>'
            '<circle cx="1172" cy="164" r="7"/></g>')
    fir = '<rect x="-6" y="-24" width="12" height="30" fill="#6868AE"/>' + "".join(
        place('<path d="M-50 0L0-66 50 0z" fill="#5A76B8" stroke="#5A76B8" stroke-width="10"/>'
              '<path d="M-24-34L0-66l24 32q-12 10-24 0-12 10-24 0z" fill="#AFBFEE" stroke="#AFBFEE" '
              'stroke-width="9"/>', 0, -22 - 42 * i, 1 - 0.2 * i) for i in range(3))
    cabin = ('<path d="M-60 0v-66L0-112l60 46V0z" fill="#8B6A9C"/><rect x="26" y="-124" width="16" '
             'height="40" rx="3" fill="#6F5688"/><path d="M-74-60L0-116l74 56" fill="none" '
             'stroke="#DCE6FB" stroke-width="18"/><g fill="#FFD976"><rect x="-40" y="-56" width="28" '
             'height="26" rx="5"/><rect x="10" y="-56" width="28" height="26" rx="5"/></g>')
    firs = [(80, 1.1), (180, 0.8), (620, 0.9), (720, 1.2), (820, 0.7), (1130, 1), (1380, 0.8)]
    return {
        "sky": sky("#232463", "#45479C", "#8178C9", stars + lights + moon),
        "far": layer(470, [
            mountain(200, 40, 330, "#5C64B4", "#B9C4F0"), mountain(520, 110, 280, "#6770BE", "#B9C4F0"),
            mountain(950, 60, 360, "#5C64B4", "#B9C4F0"), mountain(1260, 130, 260, "#6770BE", "#B9C4F0"),
            hills(250, 16, 2, 1, "#7885CE")]),
        "near": layer(380, [
            hills(208, 12, 3, 1, "#8C9CDC"), *(place(fir, x, 236, scale) for x, scale in firs),
            place(cabin, 400, 240), hills(238, 5, 4, 0, "#9DAEE6")]),
    }


def ground(turf, lip, soil, stone, water, foam, pit):
    """The tiles of the ground and of a hole. Each meets itself at its left and right edge."""
    scallops = "q-18.75 20-37.5 0" * 8
    stones = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.65}" fill="{stone}"/>' for x, y, r in
                     [(34, 72, 11), (92, 98, 7), (140, 62, 6), (186, 88, 13), (250, 66, 8), (272, 102, 6)])
    return {
        "ground": svg(300, 120, f'<rect y="10" width="300" height="110" fill="{soil}"/>{stones}'
                      f'<path d="M0 4H300V34{scallops}z" fill="{lip}"/>'
                      f'<path d="M0 0H300V26{scallops}z" fill="{turf}"/>', (0, 4)),
        "bank": svg(36, 120, f'<path d="M8 20h14q6 24 0 44t2 56H8z" fill="{soil}"/>'
                    f'<rect x="2" y="4" width="32" height="38" rx="17" fill="{lip}"/>'
                    f'<path d="M0 0h17a17 17 0 0 1 0 34Q6 34 0 26z" fill="{turf}"/>', (18, 4)),
        "pit": svg(75, 104, f'<rect width="75" height="104" fill="{pit}"/>', (0, -12)),
        "water": svg(75, 84, f'<path d="M0 10q18.75-14 37.5 0T75 10V84H0z" fill="{foam}"/>'
                     f'<path d="M0 18q18.75-14 37.5 0T75 18V84H0z" fill="{water}"/>'
                     f'<path d="M14 42h16M46 62h14" stroke="{foam}" stroke-width="4" opacity=".6"/>',
                     (0, 42)),
    }


def walkway(top, board, lip, post):
    return {
        "plank": svg(60, 32, f'<rect x="1" y="6" width="58" height="25" rx="8" fill="{lip}"/>'
                     f'<rect x="1" width="58" height="24" rx="8" fill="{board}"/>'
                     f'<rect x="1" width="58" height="9" rx="4.5" fill="{top}"/>'
                     f'<circle cx="12" cy="16" r="2.4" fill="{lip}"/>'
                     f'<circle cx="48" cy="16" r="2.4" fill="{lip}"/>', (0, 3)),
        "post": svg(64, 170, f'<path d="M32 8V170M32 52L7 18M32 52L57 18" stroke="{post}" '
                    'stroke-width="10" fill="none"/>', (32, 0)),
    }


def flower(petals, petal, heart, stem):
    bloom = "".join(f'<ellipse cx="30" cy="12" rx="{42 / petals:.1f}" ry="10" fill="{petal}" '
                    f'transform="rotate({360 * i / petals:.0f} 30 24)"/>' for i in range(petals))
    return svg(60, 76, f'<g id="stem" data-pivot="30 72"><path d="M30 74V28" stroke="{stem}" '
               f'stroke-width="5"/><path d="M30 66Q12 66 10 50q18 0 20 16q2-18 20-18-2 18-20 18z" '
               f'fill="{stem}"/></g><g id="bloom" data-pivot="30 24">{bloom}'
               f'<circle cx="30" cy="24" r="7" fill="{heart}"/></g>',
               (30, 70), extra='data-rig="runner_flower"')


WORLDS = {
    "meadow": meadow() | walkway("#F3C488", "#DDA05F", "#A96F3C", "#C9A274")
    | ground("#5CC551", "#3C9E3F", "#B9804F", "#A06A3E", "#3FA9F5", "#CDEEFF", "#6E4A32")
    | {"flower.skin": flower(7, "#FFFFFF", "#FFC83D", "#3C9E3F")},
    "desert": desert() | walkway("#6FDCCB", "#2FB8A8", "#1E8F85", "#C9935F")
    | ground("#FFE08A", "#E8A94A", "#D4824A", "#BC6B3A", "#2FC0CF", "#D2FAF6", "#8A4A2E")
    | {"flower.skin": flower(5, "#FF7DA8", "#FFF3CF", "#7FA850")},
    "snow": snow() | walkway("#FFFFFF", "#D9905F", "#9C5F45", "#756AA8")
    | ground("#FFFFFF", "#BFD4F5", "#6FA3DE", "#96C2EE", "#2A62C9", "#A9E2FF", "#26306E")
    | {"flower.skin": flower(6, "#D9F4FF", "#8A63E8", "#5B7FC4")},
}

for world, pictures in WORLDS.items():
    for piece, picture in pictures.items():
        (Path(sys.argv[1]) / f"{world}_{piece}.svg").write_text(picture)
