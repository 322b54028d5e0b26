"""The command line, and the order of a bake."""

import argparse
import fcntl
import os
import sys
import time
from pathlib import Path

from . import files, pictures, rigs, scripts, speech, tunes, words
from .job import Source, name_fault
from .oven import LEDGER, Oven
from .plan import Plan

PROJECT = Path(__file__).resolve().parents[2]
KINDS = (tunes, pictures, rigs, files, words, speech)  # The slowest jobs start first.


def find_sources(content):
    """The sources, and a line for each that is left out for its name."""
    found = []
    for folder, subfolders, names in os.walk(content):
        subfolders[:] = [name for name in subfolders if not name.startswith((".", "__"))]
        files_here = (Path(folder, name) for name in names if not name.startswith("."))
        found += (Source(file.relative_to(content).as_posix(), file) for file in files_here)
    faults = [f"{source.path!r}: the name {name_fault(source.path)}" for source in found
              if name_fault(source.path)]
    named = [source for source in found if not name_fault(source.path)]
    return sorted(named, key=lambda source: source.path), faults


def bake(content, out, workers):
    """Returns how many jobs ran, and a line for each fault."""
    lock = (out / LEDGER).with_name("lock")
    lock.parent.mkdir(parents=True, exist_ok=True)
    with lock.open("w") as held:
        fcntl.flock(held, fcntl.LOCK_EX)
        oven = Oven(out, workers)

        # Scripts come first: what they write is a source for everything else.
        sources, faults = find_sources(content)
        script_plan = Plan(sources)
        scripts.plan(script_plan)
        oven.bake(script_plan.jobs)

        plan = Plan(script_plan.sources + scripts.products(oven))
        for kind in KINDS:
            kind.plan(plan)
        oven.bake(plan.jobs)
        oven.finish()
    return oven.baked, sorted(set(faults + script_plan.errors + plan.errors + oven.errors))


def main():
    parser = argparse.ArgumentParser(description="Bakes the game's content.")
    parser.add_argument("--content", type=Path, default=PROJECT / "content", help="the sources")
    parser.add_argument("--out", type=Path, default=PROJECT / "build/content", help="the result")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count(), help="jobs at a time")
    options = parser.parse_args()
    if not options.content.is_dir():
        parser.error(f"{options.content} is not a folder")

    start = time.monotonic()
    baked, errors = bake(options.content.resolve(), options.out.resolve(), max(1, options.jobs))
    if baked:
        print(f"bake: made {baked} in {time.monotonic() - start:.1f} s")
    for error in errors:
        print(f"bake: {error}", file=sys.stderr)
    return 1 if errors else 0
