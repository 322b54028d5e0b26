"""Pieces of SVG that the three worlds are drawn with."""

import math

PERIOD = 1500  # A background layer repeats after this many pixels.


def svg(width, height, body, pivot=None, extra=""):
    at = f' data-pivot="{pivot[0]} {pivot[1]}"' if pivot else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}"{at} {extra} '
            f'stroke-linecap="round" stroke-linejoin="round">{body}</svg>')


def layer(height, body):
    """Stands on its lower middle. What crosses one edge comes in again at the other."""
    copies = "".join(f'<g transform="translate({x + 2})">{part}</g>'
                     for part in body for x in (-PERIOD, 0, PERIOD))
    return svg(PERIOD + 4, height, copies, (PERIOD / 2 + 2, height))


def sky(top, middle, bottom, body):
    return svg(1750, 750,
               f'<linearGradient id="sky" x2="0" y2="1"><stop stop-color="{top}"/>'
               f'<stop offset=".5" stop-color="{middle}"/><stop offset=".8" stop-color="{bottom}"/>'
               f'</linearGradient><rect width="1750" height="750" fill="url(#sky)"/>{body}')


def hills(level, swing, waves, phase, colour):
    """A range that meets itself after one period."""
    def height(x):
        turn = 2 * math.pi * x / PERIOD
        return level + swing * (math.sin(waves * turn + phase) + 0.4 * math.sin((waves + 1) * turn))
    ridge = "L".join(f"{x} {height(x):.1f}" for x in range(-10, PERIOD + 11, 10))
    return f'<path d="M{ridge}V750H-10z" fill="{colour}"/>'


def mountain(x, top, half, colour, cap):
    k = half / 330
    return (f'<g transform="translate({x} {top}) scale({k:.2f} 1)">'
            f'<path d="M-420 420L-26 18q26-24 52 0L420 420z" fill="{colour}"/>'
            f'<path d="M-92 86L-26 18q26-24 52 0l66 68q-24 22-46-2-22 34-48 4-22 24-44-2-22 18-46 0z" '
            f'fill="{cap}"/></g>')


def prop(name, x, foot, height, opacity=1):
    """A picture of the kit's scenery or an emoji, by its left edge and its foot."""
    href = name if ":" in name else f"art:kit/scenery/{name}"
    return f'<image href="{href}" x="{x}" y="{foot - height}" height="{height}" opacity="{opacity}"/>'


def hazy(colour, *props):
    """Fades props into the distance, so that none is taken for an obstacle."""
    name = "haze" + colour[1:]
    return (f'<filter id="{name}" color-interpolation-filters="sRGB"><feFlood flood-color="{colour}" '
            'flood-opacity=".55"/><feComposite in2="SourceGraphic" operator="atop"/></filter>'
            + "".join(f'<g filter="url(#{name})">{one}</g>' for one in props))


def place(shape, x, y, scale=1):
    return f'<g transform="translate({x} {y}) scale({scale})">{shape}</g>'
