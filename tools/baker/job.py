"""What every kind of content shares: sources, jobs and the running of outside tools."""

import hashlib
import subprocess
import zlib
from dataclasses import dataclass, field
from functools import cache, cached_property
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A fault in a source, worded for its author."""


def digest(*parts):
    return hashlib.sha1(repr(parts).encode()).hexdigest()


def checksum(data):
    """The size and CRC-32 by which the game knows a file that it reads as the baker wrote it."""
    return [len(data), f"{zlib.crc32(data):08x}"]


def name_fault(path):
    """Why the game's lists cannot hold a file of this name, or None. Each is UTF-8 text with a line
    for each file, its fields split by tabs."""
    if any(ord(c) < 0x20 or c == "\x7f" for c in path):
        return "has a tab, a line break or another control character, which files.tsv cannot hold"
    try:
        path.encode()
    except UnicodeEncodeError:
        return "is not UTF-8, which files.tsv is written in"
    return None


@cache
def recipe(*modules):
    """Identifies the baker's own code, so that mending a module rebakes what it made."""
    return digest(*((Path(__file__).parent / f"{name}.py").read_bytes() for name in modules))


@dataclass
class Source:
    path: str  # Below content/. A script's product has the path it would have beside the script.
    file: Path

    def name(self, ending):
        return self.path.removesuffix(ending)

    @cached_property
    def data(self):
        return self.file.read_bytes()

    @cached_property
    def digest(self):
        return hashlib.sha1(self.data).hexdigest()

    @cached_property
    def text(self):
        try:
            return self.data.decode("utf-8-sig")
        except UnicodeDecodeError:
            raise BakeError("is not UTF-8 text") from None


@dataclass
class Output:
    """What one job wrote: files below the output folder with their checksums, and its rows of the
    two indexes. A file's checksum is followed by the time of its last change, as its status tells
    it, which no tool can set back: while it stays, the file needs no summing to be known whole."""

    folder: Path
    files: list = field(default_factory=list)
    sums: dict = field(default_factory=dict)
    sprites: list = field(default_factory=list)
    clips: list = field(default_factory=list)

    def write(self, path, data):
        if fault := name_fault(path):
            raise BakeError(f"cannot write {path!r}: the name {fault}")
        file = self.folder / path
        file.parent.mkdir(parents=True, exist_ok=True)
        data = data.encode() if isinstance(data, str) else data
        file.write_bytes(data)
        self.files.append(path)
        self.sums[path] = checksum(data) + [file.stat().st_ctime_ns]


@dataclass
class Job:
    target: str  # The main file it writes, which no other job may claim.
    origin: str  # Names the source in messages.
    fingerprint: str  # Covers everything the result depends on, and no path of this machine.
    bake: Callable[[Output], None]


def run(*command, stdin=b"", **options):
    """Runs a tool and returns its output."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True,
                              **options)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed; run tools/setup") from None
    if done.returncode != 0:
        lines = (done.stderr or done.stdout).decode(errors="replace").strip().splitlines()
        reason = lines[-1] if lines else f"status {done.returncode}"
        raise BakeError(f"{Path(command[0]).name} failed: {reason}")
    return done.stdout
