"""Plays ABC tunes: name.music.abc as a loop, and each tune of name.effects.abc once."""

import re
import tempfile
from array import array
from functools import partial
from pathlib import Path

from . import audio
from .job import BakeError, recipe, run
from .midi import Midi

CODE = ("tunes", "midi", "audio")
SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
COMPLAINT = re.compile(r"^(?:Error|Warning)(?: in line-char (\d+)-\d+)? *: *(.*)", re.MULTILINE)
RATE = 44100
MUSIC_QUALITY = 1
EFFECT_QUALITY = 3
MUSIC_ROOM = {"room-size": 0.5, "damp": 0.4, "level": 0.6}
EFFECT_ROOM = {"room-size": 0.15, "damp": 0.6, "level": 0.3}


def plan(plan):
    for source in plan.find(".music.abc"):
        name = source.name(".music.abc")
        with plan.reading(source.path):
            plan.add(f"{name}.ogg", source.path, (recipe(*CODE), source.digest),
                     partial(_bake_music, name, source.text))
    for source in plan.find(".effects.abc"):
        with plan.reading(source.path):
            for title, tune in _split(source.text):
                name = f"{source.name('.effects.abc')}/{title}"
                with plan.reading(source.path):
                    plan.add(f"{name}.ogg", f"{source.path} [{title}]",
                             (recipe(*CODE), tune.split()), partial(_bake_effect, name, tune))


def _split(text):
    """Yields (title, tune). Each tune has the file's header, and keeps its line numbers."""
    header, *tunes = re.split(r"^(?=X:)", text, flags=re.MULTILINE)
    if not tunes:
        raise BakeError("has no tune; each starts with an X: line")
    for tune in tunes:
        title = re.search(r"^T: *(\w[\w #-]*?) *$", tune, re.MULTILINE)
        if not title:
            raise BakeError(f"the tune {tune.splitlines()[0]} needs a plain name in a T: line")
        yield title[1], header + tune
        header += "\n" * tune.count("\n")


def _bake_music(name, tune, output):
    midi = _compile(tune)
    if not midi.has_whole_bars:
        raise BakeError("wrong bar length: the first or the last bar is incomplete")
    loop = _play(midi, MUSIC_ROOM).looped(midi.seconds)
    audio.write_clip(output, name, loop, audio.MUSIC_LOUDNESS - _quieter(tune), MUSIC_QUALITY)


def _bake_effect(name, tune, output):
    sound = _play(_compile(tune), EFFECT_ROOM).mono().trimmed()
    audio.write_clip(output, name, sound, audio.EFFECT_LOUDNESS - _quieter(tune), EFFECT_QUALITY)


def _quieter(tune):
    line = re.search(r"^%%quieter +(\d+)", tune, re.MULTILINE)
    return int(line[1]) if line else 0


def _compile(tune):
    with tempfile.TemporaryDirectory() as folder:
        score, result = Path(folder, "tune.abc"), Path(folder, "tune.mid")
        score.write_text(tune + "\n")
        report = run("abc2midi", score, "-o", result).decode(errors="replace")
        for fault in COMPLAINT.finditer(report):  # abc2midi succeeds whatever it complains of.
            if fault[2].startswith("No M:"):
                continue  # A figure of a few notes needs no metre.
            kind = "wrong bar length: " if re.search("time units|notes long", fault[2]) else ""
            raise BakeError(f"line {fault[1] or 1}: {kind}{fault[2].strip()}")
        if not result.exists():
            raise BakeError("has no tune; each starts with an X: line")
        return Midi(result.read_bytes())


def _play(midi, room):
    if not SOUND_FONT.exists():
        raise BakeError(f"{SOUND_FONT.name} is not installed; run tools/setup")
    # Unpacking instruments is most of the work, so only those that play are loaded.
    commands = [f"load {SOUND_FONT} 0"]
    commands += (f"prog {channel} 0" for channel in midi.channels_without_program)
    settings = {"synth.dynamic-sample-loading": 1, "synth.default-soundfont": "",
                "synth.lock-memory": 0, "player.reset-synth": 0, "synth.chorus.active": 0}
    settings |= {f"synth.reverb.{key}": value for key, value in room.items()}
    with tempfile.TemporaryDirectory() as folder:
        script, score, raw = (Path(folder, name) for name in ("setup", "tune.mid", "tune.raw"))
        script.write_text("\n".join(commands) + "\n")
        score.write_bytes(midi.data)
        run("fluidsynth", "-niq", "-f", script, "-r", RATE, "-T", "raw", "-O", "float", "-F", raw,
            *(f"-o{key}={value}" for key, value in settings.items()), score)
        return audio.Sound(array("f", raw.read_bytes()), RATE, 2).require_audible()
