"""Merges the name.rig.json files of each rig, and checks their keys."""

import json
from functools import partial

from .files import read_json
from .job import BakeError

CHANNELS = ("x", "y", "rotate", "scaleX", "scaleY", "alpha")


def plan(plan):
    rigs = {}
    for source in plan.find(".rig.json"):
        with plan.reading(source.path):
            part = read_json(source)
            try:
                _merge(part, rigs.setdefault(part["rig"], {"parents": {}, "animations": {}}))
            except KeyError as key:
                raise BakeError(f"{key} is missing") from None
            except (AttributeError, TypeError, ValueError) as error:
                raise BakeError(f"is not shaped like a rig: {error}") from None
    for name, rig in rigs.items():
        target, text = f"rigs/{name}.json", json.dumps(rig, separators=(",", ":"))
        with plan.reading(target):
            plan.add(target, target, [text], partial(_write, target, text))


def _merge(part, rig):
    parents = rig["parents"]
    for bone, parent in part.get("parents", {}).items():
        if parents.get(bone, parent) != parent:
            raise BakeError(f"bone '{bone}' already hangs from '{parents[bone]}'")
        ancestor = parent
        while ancestor is not None:
            if ancestor == bone:
                raise BakeError(f"bone '{bone}' hangs from itself")
            ancestor = parents.get(ancestor)
        parents[bone] = parent
    for name, animation in part.get("animations", {}).items():
        if name in rig["animations"]:
            raise BakeError(f"the rig already has an animation '{name}'")
        _check(name, animation)
        rig["animations"][name] = animation


def _check(name, animation):
    if animation["length"] < 0:
        raise BakeError(f"'{name}' has a negative length")
    for bone, channels in animation.get("bones", {}).items():
        for channel, keys in channels.items():
            if channel not in CHANNELS:
                raise BakeError(f"'{name}' moves '{bone}' by an unknown channel '{channel}'")
            times = [time for time, _ in keys]
            if not times or times != sorted(set(times)):
                raise BakeError(f"'{name}': the keys of {bone}.{channel} must rise in time")


def _write(target, text, output):
    output.write(target, text)
