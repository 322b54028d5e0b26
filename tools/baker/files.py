"""What is copied as it is: data files and the two fonts."""

import json
import posixpath
from functools import partial
from pathlib import Path

from .job import BakeError, Source

FONTS = {
    "fonts/latin.ttf": Path("/usr/share/fonts/truetype/andika/Andika-Bold.ttf"),
    "fonts/hangul.ttf": Path("/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf"),
}


def plan(plan):
    for source in plan.find(".json", ".txt", ".html"):
        if not source.path.endswith(".rig.json") and posixpath.basename(source.path) != "emoji.txt":
            with plan.reading(source.path):
                plan.add(source.path, source.path, [source.digest], partial(_copy, source))
    for target, file in FONTS.items():
        with plan.reading(target):
            if not file.exists():
                raise BakeError(f"{file.name} is not installed; run tools/setup")
            font = Source(target, file)
            plan.add(target, target, [font.digest], partial(_copy, font))


def read_json(source):
    try:
        return json.loads(source.text)
    except ValueError as error:
        raise BakeError(f"bad JSON: {error}") from None


def _copy(source, output):
    if source.path.endswith(".json"):
        read_json(source)
    output.write(source.path, source.data)
