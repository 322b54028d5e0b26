"""Speaks each block of the name.speech tables in every language."""

import re
from array import array
from functools import partial

from . import audio, words
from .job import BakeError, recipe, run

VOICES = {"es": "es", "en": "en-us", "de": "de", "fr": "fr", "pt": "pt", "la": "es-419",
          "ru": "ru", "it": "it", "ko": "ko"}
OWN_ALPHABET = ("ru", "ko")  # These voices hand Latin letters over to the English one.
VARIANT = "f3"
MANNER = ("-s", 135, "-p", 65, "-a", 70, "-z")  # Slow and high, with room for loud syllables.
CLIPPED = 0.999

# Speech is the bulk of the game: these keep it under 3 KB a second.
RATE = 16000
QUALITY = 0


def plan(plan):
    homes = {}
    for source in plan.find(".speech"):
        with plan.reading(source.path):
            for name, block in words.read_table(plan, source).items():
                with plan.reading(source.path):
                    if homes.setdefault(name, source.path) != source.path:
                        raise BakeError(f"the narration [{name}] is also in {homes[name]}")
                    _plan_block(plan, source, name, block)


def _plan_block(plan, source, name, block):
    if not re.fullmatch(r"\w[^\t/]*", name):
        raise BakeError(f"[{name}] cannot be the name of a clip")
    for language, text in block.items():
        clip = f"Narrations/{language}/{name}"
        plan.add(f"{clip}.ogg", f"{source.path} [{name}] {language}",
                 (recipe("speech", "audio"), text), partial(_speak, clip, language, text))


def _speak(clip, language, text, output):
    if language in OWN_ALPHABET and (latin := re.search("[A-Za-z]+", text)):
        raise BakeError(f"'{latin[0]}' would be read in English; spell it as it sounds")
    spoken = run("espeak-ng", "-v", f"{VOICES[language]}+{VARIANT}", *MANNER, "-b", 1, "--stdin",
                 "--stdout", stdin=f"{text}\n".encode())
    if not spoken:
        raise BakeError("is silent")
    samples = array("f", run("sox", "-t", "wav", "-", "-t", "f32", "-r", RATE, "-", stdin=spoken))
    if audio.peak(samples) >= CLIPPED:
        raise BakeError("clips")
    sound = audio.Sound(samples, RATE).require_audible().trimmed()
    audio.write_clip(output, clip, sound, audio.SPEECH_LOUDNESS, QUALITY)
