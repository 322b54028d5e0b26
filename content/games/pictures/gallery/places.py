"""The empty places of the gallery, 800x600 each."""

import random


def sky(top, bottom):
    return (f'<linearGradient id="sky" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset=".6" stop-color="{bottom}"/></linearGradient>'
            '<rect width="800" height="600" fill="url(#sky)"/>')


def land(y, swell, color):
    return (f'<path d="M0 {y}q130 {-swell} 270 0t270 0 270 0V600H0z" fill="{color}"/>')


def props(name, width, *corners):
    return "".join(f'<image href="art:kit/scenery/{name}" x="{x}" y="{y}" width="{width}"/>'
                   for x, y in corners)


def specks(style, count, top, bottom, radius):
    chance = random.Random(count)
    return f"<g {style}>" + "".join(
        f'<circle cx="{chance.randrange(800)}" cy="{chance.randrange(top, bottom)}" '
        f'r="{chance.uniform(radius / 2, radius):.1f}"/>' for _ in range(count)) + "</g>"


def ripples(*starts):
    return "".join(f'<path d="M{x} {y}q12 12 24 0 12 12 24 0" fill="none" stroke="#fff" '
                   'stroke-width="4" stroke-linecap="round" opacity=".7"/>' for x, y in starts)


def hills(far, middle, near):
    return land(275, 70, far) + land(335, -40, middle) + land(465, 36, near)


def peaks(color):
    return f'<path d="M0 300l110-90 100 70 120-100 140 110 130-95 110 75 90-50v200H0z" fill="{color}"/>'


CLOUDS = props("cloud_small", 96, (152, 22), (352, 118), (556, 26)) + props(
    "cloud_long", 150, (-30, 178), (640, 190))
GRASS = props("grass", 36, (20, 410), (176, 428), (380, 410), (590, 420), (750, 424), (400, 562))
STARS = specks('fill="#FFF3B8"', 70, 0, 300, 3.5)
DAY = sky("#5FC3FF", "#DDF5FF") + CLOUDS
GREEN = hills("#B4E6A8", "#8FDA78", "#6FC85F")
BUNTING = "".join(f'<path d="M{x} 0h50l-25 36z" fill="{color}"/>' for x, color in
                  zip(range(0, 800, 50), ("#F9524F", "#FFC83D", "#5CC551", "#3FA9F5") * 4))

PLACES = {
    "meadow": DAY + GREEN + GRASS,
    "fields": DAY + hills("#A5E194", "#F6DC7C", "#9BD66C")
    + props("fence", 160, *((x, 290) for x in range(0, 800, 160))) + GRASS,
    "beach": DAY + land(280, 0, "#45BDEB") + land(425, 30, "#DFF8FF") + land(442, 30, "#FBE3A2")
    + ripples((20, 300), (180, 330), (560, 310), (590, 385), (740, 292))
    + specks('fill="#E8C474"', 40, 470, 600, 4),
    "snow": sky("#8DB8F2", "#E1EEFF") + peaks("#B5C8EE") + land(335, -40, "#E4EFFC")
    + land(465, 36, "#CFE1F8") + specks('fill="#fff"', 90, 0, 600, 5),
    "moon": sky("#2C2468", "#6A4FC0") + STARS + hills("#A79BD6", "#C2B8E6", "#D8D0F0")
    + specks('fill="#A79BD6" opacity=".6"', 16, 380, 600, 20),
    "sea": sky("#D2FAF5", "#9CE8E6") + land(26, 30, "#fff3") + land(400, 60, "#7AD5DA")
    + land(490, -36, "#F7DFA0") + props("tall_grass", 90, (155, 430), (355, 420), (555, 425))
    + specks('fill="#fff3" stroke="#fff9" stroke-width="2"', 36, 0, 440, 11),
    "room": sky("#FFD7E4", "#FFEFD9")
    + "".join(f'<rect x="{x}" width="40" height="340" fill="#fff6"/>' for x in range(20, 800, 80))
    + BUNTING + land(322, 0, "#fff") + land(340, 0, "#E9B77F")
    + '<ellipse cx="400" cy="520" rx="370" ry="86" fill="#7FD3CB" stroke="#FFF3D6" stroke-width="12"/>',
    "jungle": sky("#8FE3D2", "#F1FBC9") + CLOUDS
    + props("bush", 190, *((x, 210) for x in range(-40, 800, 140)))
    + land(315, -30, "#7ED07A") + land(465, 36, "#58B868") + GRASS,
    "town": DAY + land(290, 60, "#A5E194") + land(372, 0, "#EDE6F2") + land(420, 0, "#938BA8")
    + '<path d="M0 452h800" stroke="#fff" stroke-width="8" stroke-dasharray="50 30"/>',
    "night": sky("#3D4399", "#8F7FD6") + STARS + peaks("#625FB0") + land(335, -40, "#55A08C")
    + land(465, 36, "#458F7A") + GRASS,
    "sand": sky("#FFB56B", "#FFF2C4") + CLOUDS + peaks("#F2B78C") + land(335, -40, "#F5D584")
    + land(465, 36, "#EAC166") + GRASS,
    "dusk": sky("#B79CF5", "#FFE0E6") + CLOUDS + hills("#D5C2F2", "#A5E194", "#83D275") + GRASS,
    "pond": DAY + GREEN + land(490, -30, "#6CCDF2")
    + ripples((20, 575), (180, 530), (560, 500), (730, 580)) + props("tall_grass", 70, (170, 400), (570, 400)),
    "autumn": sky("#9FD4F0", "#FFF0D2") + CLOUDS + hills("#F6CE8E", "#E9C468", "#D9A94E")
    + specks('fill="#E8703A"', 44, 360, 600, 6),
}
