"""The drawings of the emoji package."""

import difflib
import json
from functools import cache
from pathlib import Path

from . import svg
from .job import BakeError, digest

TOOLS = Path(__file__).resolve().parents[1]
ICONS = TOOLS / "node_modules/@iconify-json/fluent-emoji-flat/icons.json"


@cache
def version():
    return digest((TOOLS / "package-lock.json").read_bytes())


@cache
def _package():
    if not ICONS.exists():
        raise BakeError("the emoji package is not installed; run tools/setup")
    return json.loads(ICONS.read_bytes())


def drawing(name):
    package = _package()
    alias = package["aliases"].get(name, {})
    icon = package["icons"].get(alias.get("parent", name))
    if icon is None:
        similar = difflib.get_close_matches(name, package["icons"])
        hint = f" (similar: {', '.join(similar)})" if similar else ""
        raise BakeError(f"unknown emoji '{name}'{hint}")
    width, height = (icon.get(side, package[side]) for side in ("width", "height"))
    body = icon["body"]
    if alias.get("hFlip"):
        body = f'<g transform="matrix(-1 0 0 1 {width} 0)">{body}</g>'
    return svg.parse(f'<svg viewBox="0 0 {width} {height}">{body}</svg>')
