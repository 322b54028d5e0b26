"""Word tables, and the labels made of them."""

import json
import re
from functools import partial

from .job import BakeError, recipe

LANGUAGES = ("es", "en", "de", "fr", "pt", "la", "ru", "it", "ko")


def plan(plan):
    for source in plan.find(".labels"):
        with plan.reading(source.path):
            table = read_table(plan, source)
            target = source.path + ".json"
            plan.add(target, source.path, (recipe("words"), source.digest),
                     partial(_write_labels, target, table))


def read_table(plan, source):
    """Returns {name: {language: words}}. A block that lacks a language is reported and left out."""
    complete = {}
    for name, block in _read_blocks(source.text).items():
        with plan.reading(source.path):
            missing = [language for language in LANGUAGES if not block.get(language)]
            if missing:
                raise BakeError(f"[{name}] has no translation for {', '.join(missing)}")
            complete[name] = block
    return complete


def _read_blocks(text):
    blocks, block = {}, None
    for number, line in enumerate(map(str.strip, text.splitlines()), 1):
        if not line or line.startswith("#"):
            continue
        if heading := re.fullmatch(r"\[(.+)\]", line):
            if heading[1] in blocks:
                raise BakeError(f"line {number}: {line} appears twice")
            block = blocks[heading[1]] = {}
            continue
        language, equals, words = map(str.strip, line.partition("="))
        if block is None or not equals:
            raise BakeError(f"line {number}: expected [name] or language = words")
        if language not in LANGUAGES:
            raise BakeError(f"line {number}: '{language}' is not one of {' '.join(LANGUAGES)}")
        if language in block:
            raise BakeError(f"line {number}: '{language}' appears twice in its block")
        block[language] = words.replace("\\n", "\n")
    return blocks


def _write_labels(target, table, output):
    output.write(target, json.dumps(table, ensure_ascii=False))
