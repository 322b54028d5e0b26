"""The figures of the five levels, each under the name of the emoji that shows what it is.

Lengths are sides of the square, y points up, and directions are degrees from the right.
A triangle is its right-angled corner and the direction it opens in; the square is its middle and
its turn; the parallelogram is a sharp corner and the directions of its long and its short side.
"""

R = 2 ** .5
H = R / 2

LEVELS = [
    {
        "house": dict(med=(0, 2, 270), small=(-.5, 0, 45), small2=(.5, 1, 225)),
        "fox": dict(med=(0, 0, 90), small=(-1, 1, 45), small2=(1, 1, 135)),
        "fish": dict(med=(-H, 0, 180), small=(0, H, 270), small2=(0, -H, 90)),
        "sailboat": dict(med=(0, 0, 90), small=(H, 1 + H, 180), small2=(0, 1, 135)),
        "right-arrow": dict(med=(2, 0, 180), small=(0, .5, 315), small2=(1, -.5, 135)),
    },
    {
        "cat": dict(square=(0, 0, 45), small=(0, H, 180), small2=(0, H, 0), med=(0, -H, 270)),
        "candle": dict(med=(0, 0, 90), square=(0, 1.5, 0), small=(-H, 2 + H, 0),
                       small2=(H, 2 + H, 180)),
        "ship": dict(square=(0, .5, 0), small=(-.5, 1, 225), small2=(.5, 1, 315),
                      med=(-.5, 1, 45)),
        "duck": dict(med=(0, 0, 90), square=(.5, 1.5, 0), small=(1, 2, 315), small2=(-1, 1, 45)),
        "trophy": dict(square=(0, 1.5, 0), small=(-.5, 2, 225), small2=(.5, 2, 315),
                       med=(0, 1, 270)),
    },
    {
        "sailboat": dict(square=(0, .5, 0), small=(-.5, 1, 225), small2=(.5, 1, 315),
                         big=(R - .2, 1 + R, 180), med=(-1.2, 2, 0)),
        "christmas-tree": dict(square=(0, .5, 0), big=(0, 1 + R, 270), med=(0, 2 + R, 270),
                               small=(-H, 2 + R + H, 0), small2=(H, 2 + R + H, 180)),
        "blowfish": dict(big=(R, 0, 180), med=(-1, 0, 0), square=(-1 - H, 0, 45),
                         small=(-1 - R, 0, 90), small2=(-1 - R, 0, 270)),
        "dog": dict(big=(0, 0, 135), square=(.5, 1.7, 0), small=(1, 1.2, 45), small2=(.6, 2.2, 135),
                    med=(-2, R, 225)),
        "woman-dancing": dict(big=(0, R, 270), med=(0, R, 90), square=(0, R + 1 + H, 45),
                              small=(-.2, -1, 135), small2=(.2, -1, 45)),
    },
    {
        "butterfly": dict(big=(-2, 0, 45), big2=(2, 0, 135), med=(-R, 0, 315), small=(H, -H, 90),
                          small2=(H, -H, 0), square=(0, H, 45)),
        "rocket": dict(big=(-1, 0, 45), big2=(1, 2, 225), med=(0, 3, 270), small=(-1, 0, 135),
                       small2=(1, 0, 45), square=(0, -H, 45)),
        "tropical-fish": dict(big=(0, 0, 45), big2=(0, 0, 315), square=(-.5, 0, 0),
                              small=(0, .5, 135), small2=(0, -.5, 225), med=(-1, 0, 180)),
        "locomotive": dict(big=(-2, 0, 45), big2=(0, 2, 225), med=(-1, 3, 270), square=(.5, .5, 0),
                           small=(1, 0, 45), small2=(H + .1, 1, 90)),
        "teapot": dict(big=(-1, 0, 45), big2=(1, 2, 225), small=(0, 2, 135), small2=(0, 2, 45),
                       med=(1, 1.8, 315), square=(-1 - H, 1.1, 45)),
    },
    {
        "black-cat": dict(square=(0, 0, 45), small=(0, H, 180), small2=(0, H, 0),
                          big=(R, -H - R, 180), med=(-1, -H - 1, 0), big2=(R, -H - R - 2, 135),
                          slant=(R, -H - R - 2, 45, 0)),
        "swan": dict(big=(R, R, 270), big2=(2 * R, 0, 90), med=(0, 0, 90), small=(-1, 1, 45),
                     square=(H - 1, 2, 45), slant=(-1, 2, 90, 45), small2=(-1, 2 + R, 90)),
        "rabbit": dict(big=(2, 2, 135), big2=(0, 2, 315), med=(R, 0, 135), small=(R, 0, 45),
                       small2=(2 + H, 2.2, 180), square=(2.5, 3.7, 0), slant=(2.5, 4.2, 135, 180)),
        "helicopter": dict(big=(-R, 0, 0), big2=(R, 0, 180), med=(-1, R + 1, 270),
                           slant=(0, R, 45, 0), small=(R, 0, 270), small2=(R + H, -H, 90),
                           square=(2 * R + H / 2, H / 2, 45)),
        "horse": dict(square=(.5, 2.5, 0), med=(1, 3, 135), big=(0, 2, 315), big2=(2 - R, 2 - R, 0),
                      small=(-H, 1.2, 0), small2=(0, 0, 270), slant=(2, 2, 315, 0)),
    },
]

# Where the animals look out from, as the figures are drawn (after any mirroring), in the same units.
EYES = {
    "fox": [(-.35, .68), (.35, .68)],
    "fish": [(.3, .15)],
    "cat": [(-.24, 0), (.24, 0)],
    "duck": [(.62, 1.62)],
    "blowfish": [(.45, .3)],
    "dog": [(.55, 1.95)],
    "tropical-fish": [(.9, .3)],
    "black-cat": [(-.22, 0), (.22, 0)],
    "swan": [(1.08, 3.92)],
    "rabbit": [(2.62, 3.75)],
    "horse": [(.7, 3.35)],
}
