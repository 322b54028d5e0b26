"""All our pictures by name, and the drawing of one inside another."""

import re
from dataclasses import dataclass
from xml.etree.ElementTree import Element

from . import emoji, svg
from .job import BakeError, Source

ART_LINK = re.compile(r"""href\s*=\s*["']art:([^"']*)""")

# An inner picture must not inherit the paint of the group it is placed in.
DEFAULT_PAINT = {"fill": "black", "fill-opacity": "1", "fill-rule": "nonzero", "stroke": "none",
                 "stroke-width": "1", "stroke-opacity": "1", "stroke-dasharray": "none",
                 "stroke-linecap": "butt", "stroke-linejoin": "miter"}


@dataclass
class Picture:
    source: Source
    root: Element
    symbol: Element | None = None

    def document(self):
        """The picture alone, as it looks at rest."""
        if self.symbol is not None:
            return svg.excerpt(self.root, self.symbol, self.symbol.attrib)
        return svg.excerpt(self.root, [part for part in self.root if part.tag != "defs"
                                       and "data-hidden" not in part.attrib])


class Gallery:
    def __init__(self):
        self.pictures = {}
        self._links = {}  # The names that each source links to, by its path.

    def add(self, name, picture):
        if name in self.pictures:
            raise BakeError(f"'{name}' is also drawn in {self.pictures[name].source.path}")
        self.pictures[name] = picture
        if picture.source.path not in self._links:
            self._links[picture.source.path] = set(ART_LINK.findall(picture.source.text))

    def inputs(self, source):
        """The digests of a source and of every picture that it draws, however indirectly."""
        found, waiting = {}, list(self._links[source.path])
        while waiting:
            name = waiting.pop()
            if name not in found:
                picture = self.pictures.get(name)
                found[name] = picture and picture.source.digest
                waiting += self._links[picture.source.path] if picture else ()
        return source.digest, sorted(found.items()), emoji.version()

    def inline(self, document, within=()):
        """Replaces each art: and emoji: image with the vectors that it stands for."""
        for index, image in enumerate(list(document.iter("image"))):
            link = image.attrib.pop("href", "")
            inner = self._linked(link, within)
            svg.add_prefix(inner, f"i{index}-")
            _, _, width, height = svg.numbers(inner, "viewBox", 4)
            _complete_size(image, width, height)
            placement = {key: image.attrib.pop(key) for key in svg.PLACEMENT if key in image.attrib}
            inner.attrib = DEFAULT_PAINT | inner.attrib | placement
            image.tag = "g"  # Keeps the image's transform, opacity, clip path and filter.
            image.append(inner)
        return document

    def _linked(self, link, within):
        scheme, _, name = link.partition(":")
        if scheme == "emoji":
            return emoji.drawing(name)
        if scheme != "art":
            raise BakeError(f"an image must link to art: or emoji:, not '{link[:40]}'")
        if name not in self.pictures:
            raise BakeError(f"there is no picture '{link}'")
        if name in within:
            raise BakeError(f"'{link}' contains itself")
        return self.inline(self.pictures[name].document(), (*within, name))


def _complete_size(image, width, height):
    """A side that the image leaves out follows from the picture's own shape."""
    if "width" not in image.attrib:
        image.set("width", str(svg.numbers(image, "height", 1, [height])[0] * width / height))
    if "height" not in image.attrib:
        image.set("height", str(svg.numbers(image, "width", 1)[0] * height / width))
