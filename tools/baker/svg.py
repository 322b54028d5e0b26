"""Reading, cutting up and rendering SVG documents."""

import re
from copy import deepcopy
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from .job import BakeError, run

NAMESPACE = "http://www.w3.org/2000/svg"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
URL = re.compile(r"""url\(\s*['"]?#([^)'"\s]+)['"]?\s*\)""")
PLACEMENT = ("x", "y", "width", "height", "preserveAspectRatio")


def parse(text):
    """Returns the root, with plain tag names and one spelling of href."""
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise BakeError(f"bad SVG: {error}") from None
    for element in root.iter():
        element.tag = element.tag.removeprefix(f"{{{NAMESPACE}}}")
        if XLINK_HREF in element.attrib:
            element.set("href", element.attrib.pop(XLINK_HREF))
    return root


def numbers(element, attribute, count, default=None):
    text = element.get(attribute)
    if text is None and default is not None:
        return default
    try:
        values = [float(word) for word in (text or "").replace(",", " ").split()]
    except ValueError:
        values = []
    if len(values) != count:
        raise BakeError(f"'{element.get('id', element.tag)}' needs {count} numbers in {attribute}")
    return values


def excerpt(root, parts, attributes=()):
    """A new document of some parts of another, with only the definitions that they use."""
    inherited = root.attrib | dict(attributes)
    document = Element("svg", {key: value for key, value in inherited.items()
                               if key not in PLACEMENT and key != "id"})
    definitions = Element("defs")
    definitions.extend(deepcopy(list(root.iter("style"))))
    document.extend([definitions, *deepcopy(list(parts))])
    known = {element.get("id"): element for element in root.iter()}
    while wanted := _references(document) - {element.get("id") for element in document.iter()}:
        name = min(wanted)
        if name not in known:
            raise BakeError(f"nothing has the id '{name}'")
        definitions.append(deepcopy(known[name]))
    return document


def _references(document):
    found = set()
    for element in document.iter():
        found.update(URL.findall(" ".join([*element.attrib.values(), element.text or ""])))
        if element.get("href", "").startswith("#"):
            found.add(element.get("href")[1:])
    return found


def add_prefix(document, prefix):
    """Renames ids and classes, so that the document can be drawn inside another."""
    for element in document.iter():
        for key, value in element.items():
            if key in ("id", "class"):
                value = " ".join(prefix + name for name in value.split())
            elif key == "href" and value.startswith("#"):
                value = f"#{prefix}{value[1:]}"
            element.set(key, URL.sub(rf"url(#{prefix}\1)", value))
        if element.tag == "style" and element.text:
            rules = URL.sub(rf"url(#{prefix}\1)", element.text)
            element.text = re.sub(r"([.#])(?=[A-Za-z_][^{}]*\{)", rf"\1{prefix}", rules)


def render(document, box, scale):
    """Returns a PNG, with straight alpha, of the box (left, top, width, height)."""
    width, height = (max(1, round(side * scale)) for side in box[2:])
    page = Element("svg", document.attrib | {
        "xmlns": NAMESPACE, "viewBox": " ".join(map(str, box)), "width": str(width),
        "height": str(height), "preserveAspectRatio": "none"})
    page.extend(document)
    return run("rsvg-convert", stdin=ElementTree.tostring(page))
