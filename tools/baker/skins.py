"""Cuts a figure into one sprite for each bone."""

import json

from . import png, sprites, svg
from .job import BakeError

ENDING = ".skin.svg"
MARGIN = 2  # Clear design pixels around a bone, so that its edge is smooth when it turns.
OVERHANG = 0.25  # How far outside the view box a bone is looked for, as a part of its size.


def bake(gallery, name, output):
    root = gallery.pictures[name].root
    if not root.get("data-rig"):
        raise BakeError("the svg needs a data-rig")
    ground_x, ground_y = svg.numbers(root, "data-pivot", 2)
    bones = []
    for group in root.findall("g"):
        bone = group.get("id")
        if not bone or any(other["name"] == bone for other in bones):
            raise BakeError(f"top-level group {len(bones) + 1} needs an id of its own")
        x, y = svg.numbers(group, "data-pivot", 2)
        document = gallery.inline(svg.excerpt(root, [group]), (name,))
        sprites.write(output, f"{name}/{bone}", document, _tight_box(document, bone), (x, y))
        bones.append({"name": bone, "x": x - ground_x, "y": ground_y - y,
                      "sprite": f"{name}/{bone}", "hidden": "data-hidden" in group.attrib})
    output.write(f"{name}.skin.json", json.dumps({"rig": root.get("data-rig"), "bones": bones}))


def _tight_box(document, bone):
    x, y, width, height = svg.numbers(document, "viewBox", 4)
    reach = OVERHANG * max(width, height)
    area = [round(value) for value in (x - reach, y - reach, width + 2 * reach, height + 2 * reach)]
    bounds = png.painted_bounds(svg.render(document, area, 1))
    if bounds is None:
        raise BakeError(f"bone '{bone}' draws nothing")
    left, top, right, bottom = bounds
    return (area[0] + left - MARGIN, area[1] + top - MARGIN,
            right - left + 2 * MARGIN, bottom - top + 2 * MARGIN)
