import subprocess
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools/check-includes"

CASES = [  # File, what it includes, whether it may.
    ("kit/a.h", '"core/user.h"', True),
    ("core/a.cpp", '"kit/level.h"', False),
    ("core/b.cpp", '"../kit/level.h"', False),
    ("games/paths/maze/a.cpp", '"games/paths/maze/parts/wall.h"', True),
    ("games/paths/maze/b.cpp", '"games/paths/board.h"', True),
    ("games/paths/maze/c.cpp", '"games/paths/flow/cell.h"', False),
    ("games/paths/maze/d.cpp", '"games/numbers/digits.h"', False),
    ("games/paths/board.h", '"games/paths/maze/cell.h"', False),
    ("app/a.cpp", '"games/paths/maze/scene.h"', True),
    ("platform/a.cpp", "<SDL.h>", True),
    ("platform/a.h", "<glm/glm.hpp>", False),
    ("menu/a.cpp", "<fstream>", False),
    ("core/c.cpp", "<zlib.h>", False),
    ("menu/b.cpp", "<algorithm>", True),
]


class CheckIncludesTest(unittest.TestCase):
    def test_reports_exactly_the_forbidden_includes(self):
        with tempfile.TemporaryDirectory() as src:
            for file, included, _ in CASES:
                Path(src, file).parent.mkdir(parents=True, exist_ok=True)
                Path(src, file).write_text(f"#include {included}\n")
            result = subprocess.run([CHECK, src], capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertCountEqual([line.split(":")[0] for line in result.stderr.splitlines()],
                              [f"src/{file}" for file, _, allowed in CASES if not allowed])
