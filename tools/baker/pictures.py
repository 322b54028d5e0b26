"""Plans the sprites: single pictures, sheets, skins and emoji."""

import posixpath
import re
from functools import partial
from xml.etree.ElementTree import Element

from . import emoji, skins, sprites, svg
from .gallery import Gallery, Picture
from .job import BakeError, recipe

CODE = ("pictures", "emoji", "gallery", "skins", "sprites", "svg", "png")
EMOJI_SIZE = 128


def plan(plan):
    gallery = Gallery()
    for source in plan.find(".svg"):
        with plan.reading(source.path):
            _collect(source, gallery)

    inputs = {}
    for name, picture in gallery.pictures.items():
        source = picture.source
        if source.path not in inputs:
            inputs[source.path] = recipe(*CODE), gallery.inputs(source)
        origin = source.path + ("" if picture.symbol is None else f"#{picture.symbol.get('id')}")
        target, bake = f"{name}.png", _bake_picture
        if source.path.endswith(skins.ENDING):
            target, bake = f"{name}.skin.json", skins.bake
        with plan.reading(origin):
            plan.add(target, origin, inputs[source.path], partial(bake, gallery, name))

    for name, (size, origin) in _wanted_emoji(plan).items():
        with plan.reading(origin):
            plan.add(f"emoji/{name}.png", origin, (recipe(*CODE), emoji.version(), size),
                     partial(_bake_emoji, name, size))


def _collect(source, gallery):
    root = svg.parse(source.data)
    if source.path.endswith(".sheet.svg"):
        for symbol in root.findall("symbol"):
            if not symbol.get("id"):
                raise BakeError("a symbol has no id")
            gallery.add(f"{source.name('.sheet.svg')}/{symbol.get('id')}",
                        Picture(source, root, symbol))
    else:
        ending = skins.ENDING if source.path.endswith(skins.ENDING) else ".svg"
        gallery.add(source.name(ending), Picture(source, root))


def _wanted_emoji(plan):
    """Returns {name: (size, list that asks for it)}. Where lists differ, the largest size wins."""
    wanted = {}
    for source in plan.sources:
        if posixpath.basename(source.path) != "emoji.txt":
            continue
        with plan.reading(source.path):
            for number, line in enumerate(source.text.splitlines(), 1):
                entry = re.fullmatch(r"\s*(?:([\w-]+)(?:\s+(\d+))?)?\s*(?:#.*)?", line)
                if not entry:
                    raise BakeError(f"line {number}: expected a name and perhaps a size")
                if name := entry[1]:
                    request = int(entry[2] or EMOJI_SIZE), source.path
                    wanted[name] = max(request, wanted.get(name, request))
    return wanted


def _bake_picture(gallery, name, output):
    document = gallery.inline(gallery.pictures[name].document(), (name,))
    sprites.write(output, name, document, svg.numbers(document, "viewBox", 4),
                  svg.numbers(document, "data-pivot", 2, ()),
                  svg.numbers(document, "data-border", 4, (0, 0, 0, 0)))


def _bake_emoji(name, size, output):
    drawing = emoji.drawing(name)
    drawing.attrib |= {"width": str(size), "height": str(size)}
    document = Element("svg")
    document.append(drawing)
    sprites.write(output, f"emoji/{name}", document, (0, 0, size, size))
