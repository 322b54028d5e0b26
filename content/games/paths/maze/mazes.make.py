"""Turns each drawing of mazes.drawings into a maze file of its name."""

import json
import pathlib
import sys


def maze_of(drawing):
    lines = drawing[::-1]  # A maze counts its rows from the bottom.
    width, height = len(lines[0]) // 3, len(lines) // 2
    rows = lines[1::2]

    def find(letter):
        return next((row.index(letter) // 3, y) for y, row in enumerate(rows) if letter in row)

    (start_x, start_y), (end_x, end_y) = find("S"), find("G")
    return {
        "width": width, "height": height,
        "startX": start_x, "startY": start_y, "endX": end_x, "endY": end_y,
        "horizontals": [line[3 * x + 1] == "-" for line in lines[::2] for x in range(width)],
        # The left border comes last in its row.
        "verticals": [row[3 * x] == "|" for row in rows for x in [*range(1, width + 1), 0]],
    }


for block in pathlib.Path("mazes.drawings").read_text().split("\n\n"):
    name, *drawing = [line for line in block.splitlines() if not line.startswith("#")]
    pathlib.Path(sys.argv[1], name + ".json").write_text(json.dumps(maze_of(drawing)))
