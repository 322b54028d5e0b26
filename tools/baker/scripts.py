"""Runs name.make.py, whose products are baked as if they stood beside it."""

import os
import posixpath
import sys
import tempfile
from functools import partial
from pathlib import Path

from .job import Source, recipe, run

ENDING = ".make.py"
PRODUCTS = ".bake/made/"


def plan(plan):
    modules = [source for source in plan.find(".py") if not source.path.endswith(ENDING)]
    for script in plan.find(ENDING):
        nearby = [source for source in plan.sources if source.file.parent == script.file.parent
                  or source.path.startswith(posixpath.dirname(script.path) + "/")]
        inputs = [(source.path, source.digest) for source in nearby + modules]
        plan.add(PRODUCTS + script.path, script.path, (recipe("scripts"), inputs),
                 partial(_run_script, script))


def products(oven):
    """The sources that the scripts wrote."""
    found = []
    for target, record in sorted(oven.current.items()):
        beside = posixpath.dirname(target.removeprefix(PRODUCTS))
        for path in record["files"]:
            found.append(Source(posixpath.join(beside, path.removeprefix(target + "/")),
                                oven.folder / path))
    return found


def _run_script(script, output):
    content = script.file.parents[script.path.count("/")]
    # A fixed hash seed keeps the order of sets, and so the products, the same on every run.
    environment = os.environ | {"PYTHONHASHSEED": "0", "PYTHONPATH": str(content)}
    with tempfile.TemporaryDirectory() as folder:
        run(sys.executable, "-B", script.file, folder, cwd=script.file.parent, env=environment)
        for file in sorted(Path(folder).rglob("*")):
            if file.is_file():
                output.write(f"{PRODUCTS}{script.path}/{file.relative_to(folder)}",
                             file.read_bytes())
