"""Samples in memory: trimming, looping, evening out the loudness, and writing a clip."""

import math
from array import array
from dataclasses import dataclass
from operator import mul

from .job import BakeError, run

# Loudness in dB below full scale. Words must carry over everything else.
SPEECH_LOUDNESS = -18
EFFECT_LOUDNESS = -21
MUSIC_LOUDNESS = -28

PEAK_CEILING = -2.5  # dB; the rest is room for the encoder's overshoot.
SILENCE = -70  # dB below full scale.
AUDIBLE = -42  # dB below the clip's own peak.
PAUSE = -12  # dB below the loudest window; quieter ones do not count towards the loudness.
WINDOW = 0.05  # Seconds.
LEAD_IN = 0.004  # Seconds.
FADE_OUT = 0.03  # Seconds.
FULL_SCALE = 32767


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    return max(max(samples, default=0), -min(samples, default=0))


@dataclass
class Sound:
    samples: list  # From -1 to 1, with the channels interleaved.
    rate: int
    channels: int = 1

    @property
    def seconds(self):
        return len(self.samples) / self.channels / self.rate

    def index(self, seconds):
        return round(seconds * self.rate) * self.channels

    def require_audible(self):
        if peak(self.samples) < amplitude(SILENCE):
            raise BakeError("is silent")
        return self

    def mono(self):
        pairs = zip(self.samples[0::2], self.samples[1::2])
        return Sound([(left + right) / 2 for left, right in pairs], self.rate)

    def trimmed(self):
        """A mono sound without the silence around it, so that it answers a touch at once."""
        floor = peak(self.samples) * amplitude(AUDIBLE)
        heard = [index for index, sample in enumerate(self.samples) if abs(sample) >= floor]
        fade = self.index(FADE_OUT)
        samples = self.samples[max(0, heard[0] - self.index(LEAD_IN)):heard[-1] + fade]
        for step in range(min(fade, len(samples))):
            samples[-1 - step] *= step / fade
        return Sound(samples, self.rate)

    def looped(self, seconds):
        """Folds what rings on after the end onto the start, so that the seam cannot be heard."""
        end = self.index(seconds)
        samples = list(self.samples[:end]) + [0.0] * (end - len(self.samples))
        for index, sample in enumerate(self.samples[end:]):
            samples[index % end] += sample
        return Sound(samples, self.rate, self.channels)

    def level(self):
        """The root mean square of the parts that are not pauses."""
        size = self.index(WINDOW)
        windows = (self.samples[at:at + size] for at in range(0, len(self.samples), size))
        powers = [sum(map(mul, window, window)) / size for window in windows]
        floor = max(powers) * amplitude(PAUSE) ** 2
        counted = [power for power in powers if power >= floor]
        return math.sqrt(sum(counted) / len(counted))


def write_clip(output, name, sound, loudness, quality):
    """`quality` is the encoder's, from -1 to 10."""
    gain = FULL_SCALE * min(amplitude(loudness) / sound.level(),
                            amplitude(PEAK_CEILING) / peak(sound.samples))
    pcm = array("h", [round(sample * gain) for sample in sound.samples])
    encoded = run("oggenc", "--quiet", "--raw", f"--raw-rate={sound.rate}",
                  f"--raw-chan={sound.channels}", f"--quality={quality}", "--serial=1", "-",
                  stdin=pcm.tobytes())
    decoded = array("h", run("oggdec", "--quiet", "--raw", "--output=-", "-", stdin=encoded))
    if len(decoded) != len(pcm):
        raise BakeError("changed its length when it was encoded")
    if peak(decoded) >= FULL_SCALE:
        raise BakeError("clips")
    output.write(f"{name}.ogg", encoded)
    output.clips.append(f"{name}\t{sound.seconds:.4f}")
