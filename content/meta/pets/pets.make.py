"""Draws the twelve pets as skins of the cast's rig, and a flat portrait of each.

All are one baby, with a large head on a small body; PETS says what makes each its own animal.
Whatever comes in pairs is drawn for the left of the screen and mirrored.
"""

import math
import sys
from pathlib import Path

INK, PINK, CREAM, WHITE = "#3B2A4A", "#FFB3C4", "#FFF1DC", "#FFFFFF"
HEAD = "M200 128c78 0 130 50 130 118c0 60-54 90-130 90s-130-30-130-90c0-68 52-118 130-118z"
CHIN = "M70 246c0 60 54 90 130 90s130-30 130-90c-6 52-58 79-130 79s-124-27-130-79z"
BODY = "M160 316h80c24 26 36 54 33 80c-3 32-32 46-73 46s-70-14-73-46c-3-26 9-54 33-80z"
PORTRAIT_SCALE = 0.7


def oval(x, y, rx, ry, fill, turn=0, opacity=1):
    return (f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rx}" ry="{ry}" fill="{fill}" '
            f'opacity="{opacity}" transform="rotate({turn} {x:.0f} {y:.0f})"/>')


def dot(x, y, radius, fill, opacity=1):
    return oval(x, y, radius, radius, fill, opacity=opacity)


def shape(path, fill, rounding=0, opacity=1):
    return f'<path d="{path}" fill="{fill}" stroke="{fill}" stroke-width="{rounding}" opacity="{opacity}"/>'


def line(path, colour, width):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def mirrored(art):
    return f'<g transform="matrix(-1 0 0 1 400 0)">{art}</g>'


def pair(art):
    return art + mirrored(art)


def spines(radius, depth, fill):
    """A fan of spikes around the head."""
    points = []
    for i in range(27):
        angle, reach = math.radians(-28 + i * 236 / 26), radius - depth * (1 - i % 2)
        points.append(f"{200 + reach * math.cos(angle):.0f} {246 - 0.98 * reach * math.sin(angle):.0f}")
    return shape("M" + "L".join(points) + "z", fill, 12)


def nose(fill):
    return shape("M188 263q12-7 24 0q2 10-12 16q-14-6-12-16z", fill) + oval(196, 265, 4, 2, WHITE, opacity=.5)


def whiskers(colour):
    return pair(line("M104 262l-46-8M104 276l-44 6", colour, 4))


def round_ear(outer, inner, x=104, y=152, radius=36):
    return dot(x, y, radius, outer) + dot(x + 2, y + 2, radius * .55, inner)


def pointed_ear(outer, inner):
    return shape("M90 190l4-96l78 48z", outer, 18) + shape("M106 164l2-46l38 24z", inner, 10)


def leaf_ear(outer, inner, x=84, y=164, turn=-58):
    return oval(x, y, 22, 42, outer, turn) + oval(x, y, 10, 26, inner, turn)


def muzzle(fill, nostril):
    return oval(200, 293, 62, 40, fill) + pair(oval(182, 273, 5, 6, nostril))


def beak(fill, width):
    return shape(f"M{200 - width} 274q{width}-30 {2 * width} 0q-{width} 24-{2 * width} 0z", fill, 8) + \
        oval(192, 266, 7, 3, WHITE, -12, .45)


def tufted_tail(colour, tuft):
    return line("M256 412q44 8 56-34", colour, 12) + oval(315, 366, 14, 22, tuft, 16)


LONG_TAIL = "M256 414c46 10 72-12 68-60"
WING = "M146 342c-30 6-50 36-50 66c26-2 52-22 60-52z"

# "face" lies on the head, "behind" behind it, "coat" on the body and "back" behind that.
PETS = {
    "Tibo": dict(  # A hedgehog.
        fur="#F8D3A4", shade="#E5B57E", ear=round_ear("#E5B57E", PINK, 92, 176, 25),
        behind=spines(178, 34, "#7A4A30") + spines(156, 26, "#9A6340"),
        back=pair(shape("M150 330l-48 14l22 16l-30 22l30 8l-16 28l50 4z", "#7A4A30", 10)),
        face=shape("M122 152q78-50 156 0l-32 6l-8 22l-20-8l-18 26l-18-26l-20 8l-8-22z", "#9A6340", 8) + nose(INK)
        + dot(276, 112, 21, "#F9524F") + dot(269, 105, 5, WHITE, .6) + oval(289, 88, 12, 6, "#5CC551", -35)),
    "Mila": dict(  # A kitten.
        fur="#B7B3D0", shade="#9792B8", belly=WHITE, ear=pointed_ear("#9792B8", PINK),
        tail=line(LONG_TAIL, "#9792B8", 26) + dot(324, 352, 14, WHITE),
        coat=line("M152 334q48 26 96 0", "#F9524F", 14) + dot(200, 356, 13, "#FFC83D") + dot(200, 360, 3, "#B97A10"),
        face=line("M200 138v34M172 142l5 24M228 142l-5 24", "#827CA8", 10) + oval(200, 288, 50, 34, WHITE)
        + nose("#FF7D96") + whiskers("#6E6894")),
    "Kiko": dict(  # A monkey.
        fur="#A9703F", shade="#8B5730", belly="#FFDDB5", ear=round_ear("#8B5730", "#FFC9A0", 64, 236, 40),
        tail=line("M256 416c60 14 100-14 92-52c-6-26-42-22-38 2", "#8B5730", 16),
        behind=line("M200 134q-4-30 18-40M190 134q-10-18-22-20", "#A9703F", 14),
        face=pair(dot(156, 230, 54, "#FFDDB5")) + oval(200, 280, 100, 48, "#FFDDB5") + pair(oval(191, 270, 4, 5, "#8B5730"))),
    "Yuki": dict(  # A penguin.
        fur="#4B5590", shade="#39417A", belly=WHITE, feet="#FF9A3D", arm=shape(WING, "#39417A", 8),
        coat=line("M150 334q50 26 100 0", "#F9524F", 22) + line("M232 346l8 40", "#CF3340", 20),
        face=pair(oval(154, 244, 56, 62, WHITE)) + oval(200, 286, 92, 42, WHITE) + beak("#FF9A3D", 22)
        + shape("M128 156q72-104 144 0z", "#2FB8A8", 8) + line("M122 158q78-30 156 0", "#8FE3D6", 22) + dot(200, 92, 20, CREAM)),
    "Bibi": dict(  # A piglet.
        fur="#FFB7C8", shade="#F493AE", belly="#FFDCE5",
        ear=shape("M100 186q-34-34-30-76q56-8 92 30z", "#F493AE", 12) + shape("M106 160q-16-16-16-34q26 0 44 16z", "#E8709A", 6),
        tail=line("M262 410c30 8 50-8 42-24s-26 0-12 12s30 2 36-8", "#F493AE", 9),
        face=oval(200, 262, 34, 23, "#F27FA2") + pair(oval(188, 262, 6, 9, "#B8476F"))),
    "Taro": dict(  # A tiger cub.
        fur="#FFA23F", shade="#EE8526", ear=round_ear("#EE8526", CREAM),
        tail=line(LONG_TAIL, "#EE8526", 24) + line("M286 406l2 18M307 394l14 12M315 370l18 2", "#6B3A28", 8),
        coat=pair(shape("M130 384l24 6l-24 8zM136 410l22 0l-16 12z", "#6B3A28", 4)),
        face=line("M200 134v50M174 150h52M182 172h36", "#6B3A28", 9) + oval(200, 290, 56, 38, CREAM) + nose("#E8607A")
        + pair(shape("M78 212l34 12l-38 4zM73 244l32 4l-31 11z", "#6B3A28", 5))),
    "Luna": dict(  # A seal pup.
        fur="#A9D2F2", shade="#82B4E0", belly="#E8F5FF", arm=shape(WING, "#82B4E0", 12), feet="#82B4E0",
        tail=shape("M250 436q50 0 62-34q-14-14-8-36q18 6 24 20q14-10 32-6q-4 24-28 30q-16 40-82 40z", "#82B4E0", 8),
        face=dot(150, 164, 8, "#82B4E0") + dot(250, 160, 10, "#82B4E0") + dot(272, 182, 6, "#82B4E0")
        + pair(oval(180, 280, 27, 19, WHITE)) + nose(INK) + whiskers("#5C8FC0")
        + '<g transform="translate(200 90)">' + dot(0, 0, 40, WHITE) + shape("M0-40a40 40 0 0 0 0 80q-30-40 0-80z", "#F9524F")
        + shape("M0-40a40 40 0 0 1 0 80q30-40 0-80z", "#FFC83D") + "</g>"),
    "Nino": dict(  # A giraffe.
        fur="#FFD55E", shade="#F0B63A", ear=leaf_ear("#F0B63A", CREAM, 72, 180, -66), feet="#A9703F",
        tail=tufted_tail("#F0B63A", "#A9703F"),
        behind=pair(line("M166 140l-10-52", "#F0B63A", 18) + dot(154, 78, 18, "#A9703F")),
        coat=pair(oval(142, 406, 11, 14, "#D9853A")),
        face=oval(142, 168, 22, 16, "#D9853A", -30) + oval(232, 156, 25, 17, "#D9853A", 14) + dot(296, 206, 14, "#D9853A")
        + dot(94, 218, 11, "#D9853A") + dot(190, 186, 10, "#D9853A") + muzzle(CREAM, "#C98A52")),
    "Kimi": dict(  # A zebra foal.
        fur="#FBF8FF", shade="#DCD4EA", belly="#EDE7F5", ear=leaf_ear("#4A3F5C", PINK, 112, 128, -26), feet="#4A3F5C",
        tail=tufted_tail("#DCD4EA", "#4A3F5C"),
        behind=shape("M164 140l-4-44l22 12l6-36l18 26l18-22l2 36l20-8l-8 38z", "#4A3F5C", 10),
        coat=pair(shape("M130 380l30 8l-32 8zM134 410l28 0l-20 14z", "#4A3F5C", 4)),
        face=shape("M176 132h48l-24 26zM160 162l40 12l40-12l-40 28zM180 198l20 5l20-5l-20 16z", "#4A3F5C", 5)
        + pair(shape("M98 172l40 24l-50-8zM76 214l40 12l-44 5zM72 248l34 3l-32 12z", "#4A3F5C", 5)) + muzzle("#B9AECB", "#4A3F5C")),
    "Dodo": dict(  # A duckling, still wearing a piece of its egg.
        fur="#FFE45C", shade="#F5C433", belly="#FFF4B0", feet="#FF8A3D", arm=shape(WING, "#F5C433", 12),
        tail=shape("M256 424q44-6 52-48q-16 2-24 10q0-12-4-18l-24 24z", "#F5C433", 8),
        face=beak("#FF8A3D", 38) + '<g transform="rotate(-12 200 200)">'
        + shape("M124 162q6-80 76-80t76 80l-24-18l-26 24l-26-24l-26 24l-26-24z", CREAM, 8)
        + dot(176, 112, 8, "#EBD2AC") + dot(228, 122, 11, "#EBD2AC") + "</g>"),
    "Sami": dict(  # A dragon.
        fur="#6FD487", shade="#4BB56C", belly="#FFF0A8",
        ear=shape("M84 226l-46-34l16-6l-6-26l50 20z", "#4BB56C", 10),
        behind=pair(shape("M122 160q-22-38-6-76q16 34 48 52z", "#FFD55E", 8)) + shape("M178 134l22-38l22 38z", "#8A63E8", 10),
        back=pair(shape("M150 366l-50-52q-50 10-66 64q22-12 34 8q20-12 32 10q22-10 44 4z", "#A98BF5", 8)),
        tail=shape("M250 400q48 30 78-2q-6 50-84 40z", "#4BB56C", 10) + shape("M314 398l32-16l-2 36z", "#8A63E8", 8),
        coat=line("M170 382h60M168 402h64M176 422h48", "#F0D56E", 4),
        face=muzzle("#A6EBAE", "#3C9E5F") + dot(196, 160, 9, "#4BB56C") + dot(222, 172, 6, "#4BB56C") + dot(176, 176, 5, "#4BB56C")),
    "Nela": dict(  # A unicorn.
        fur="#FFF3FB", shade="#EBD3F0", belly="#FFDDF0", ear=leaf_ear("#EBD3F0", PINK, 106, 134, -30), feet="#B79AF5",
        behind=pair(dot(76, 216, 34, "#B79AF5") + dot(66, 266, 30, "#7FD3F7") + dot(86, 308, 27, "#FF8FC4")),
        tail=line("M258 408q56-44 70 20", "#FF8FC4", 24) + line("M258 416q40-26 50 20", "#B79AF5", 17) + line("M258 424q24-12 32 16", "#7FD3F7", 12),
        face=dot(248, 154, 29, "#7FD3F7") + dot(146, 160, 32, "#B79AF5") + dot(196, 152, 38, "#FF8FC4")
        + shape("M182 138l18-86l18 86q-18 10-36 0z", "#FFD55E", 8) + line("M184 122l28-10M190 96l17-7", "#E89F14", 5)
        + muzzle("#FFD3E6", "#E58AB4")),
}

EYE = oval(0, 0, 19, 23, INK) + dot(6, -9, 8, WHITE) + dot(-7, 9, 3.5, WHITE)
EYES = "".join(f'<g transform="translate({x} 238)">{EYE}</g>' for x in (148, 252))
MOUTH = shape("M181 288q19 6 38 0c-2 27-36 27-38 0z", "#8C2F4B") + shape("M189 303q11-10 22 0q-11 10-22 0z", "#FF8FA3")


def bones(fur, shade, face, belly=CREAM, ear="", tail="", behind="", back="", coat="", arm="", feet=""):
    """Each bone's name, pivot and drawing, from the back to the front."""
    leg = line("M170 420v18", shade, 38) + oval(162, 445, 31, 17, feet or shade)
    if not feet:
        leg += oval(159, 448, 15, 8, belly, opacity=.8)
    arm = arm or line("M146 352q-18 14-26 38", shade, 32) + dot(120, 391, 8, belly, .8)
    head = (shape(HEAD, fur) + shape(CHIN, shade, opacity=.6) + oval(140, 162, 22, 9, WHITE, -30, .22)
            + face + pair(oval(116, 278, 19, 12, "#FF7D96", opacity=.55)))
    parts = [
        ("tail", "256 414", tail),
        ("body", "200 430", back + shape(BODY, fur) + oval(200, 394, 46, 42, belly) + coat),
        ("leg_l", "170 424", leg), ("leg_r", "230 424", mirrored(leg)),
        ("mane", "200 250", behind),
        ("ear_l", "124 176", ear), ("ear_r", "276 176", ear and mirrored(ear)),
        ("head", "200 326", head),
        ("eyes", "200 238", EYES), ("mouth", "200 288", MOUTH),
        ("arm_l", "146 352", arm), ("arm_r", "254 352", mirrored(arm)),
    ]
    return [part for part in parts if part[2]]


def skin(parts):
    groups = "".join(f'<g id="{name}" data-pivot="{pivot}">{art}</g>\n' for name, pivot, art in parts)
    return f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 -50 400 520" data-rig="cast" data-pivot="200 460"
     stroke-linecap="round" stroke-linejoin="round">
<g id="shadow" data-pivot="200 456">{oval(200, 456, 104, 12, INK, opacity=.16)}</g>
{groups}<g id="eyes_happy" data-pivot="200 238" data-hidden="">{pair(line("M130 246q18-30 36 0", INK, 9))}</g>
</svg>
'''


def portrait(name, parts):
    width, height, ground = (round(length * PORTRAIT_SCALE) for length in (400, 430, 420))
    return (f'<symbol id="{name}" viewBox="0 0 {width} {height}" data-pivot="{width // 2} {ground}">'
            f'<g transform="scale({PORTRAIT_SCALE}) translate(0 -40)" stroke-linecap="round" stroke-linejoin="round">'
            + "".join(art for _, _, art in parts) + "</g></symbol>\n")


out = Path(sys.argv[1])
figures = {name: bones(**traits) for name, traits in PETS.items()}
for name, parts in figures.items():
    (out / f"{name}.skin.svg").write_text(skin(parts))
(out / "portraits.sheet.svg").write_text(
    '<svg xmlns="http://www.w3.org/2000/svg">' + "".join(portrait(*figure) for figure in figures.items()) + "</svg>\n")
