"""Reads what the baker needs to know of a MIDI file: its length and its channels."""

import struct

NOTE_ON, PROGRAM, PRESSURE, SYSTEM = 0x90, 0xC0, 0xD0, 0xF0
META = 0xFF
TEMPO, METRE = 0x51, 0x58
HEADER_SIZE = 14
DEFAULT_TEMPO = 500_000  # Microseconds to a quarter note.
GRID = 8  # Steps to a quarter note. abc2midi ends a track less than one step late.


class Midi:
    def __init__(self, data):
        self.data = data
        self.ticks = 0
        self.tempos = {0: DEFAULT_TEMPO}  # By tick.
        self.metres = set()  # The length of a bar, in ticks.
        self.first_notes = {}  # The tick, by channel.
        self.first_programs = {}
        tracks, self.quarter = struct.unpack_from(">HH", data, HEADER_SIZE - 4)
        self._at = HEADER_SIZE
        for _ in range(tracks):
            self._read_track()
        self.ticks -= self.ticks % (self.quarter // GRID)

    @property
    def seconds(self):
        changes = sorted(tick for tick in self.tempos if tick < self.ticks)
        spans = zip(changes, changes[1:] + [self.ticks])
        return sum((end - start) * self.tempos[start] for start, end in spans) / self.quarter / 1e6

    @property
    def has_whole_bars(self):
        return len(self.metres) != 1 or self.ticks % min(self.metres) == 0

    @property
    def channels_without_program(self):
        return [channel for channel, tick in self.first_notes.items()
                if self.first_programs.get(channel, tick + 1) > tick]

    def _read_track(self):
        _, size = struct.unpack(">4sI", self._take(8))
        end, tick, status = self._at + size, 0, 0
        while self._at < end:
            tick += self._number()
            if self.data[self._at] & 0x80:
                status = self._take(1)[0]
            kind, channel = status & 0xF0, status & 0x0F
            if status == META:
                self._read_meta(tick, self._take(1)[0], self._take(self._number()))
            elif kind == SYSTEM:
                self._take(self._number())
            else:
                self._take(1 if kind in (PROGRAM, PRESSURE) else 2)
                if kind in (NOTE_ON, PROGRAM):
                    firsts = self.first_notes if kind == NOTE_ON else self.first_programs
                    firsts[channel] = min(tick, firsts.get(channel, tick))
        self.ticks = max(self.ticks, tick)

    def _read_meta(self, tick, kind, body):
        if kind == TEMPO:
            self.tempos[tick] = int.from_bytes(body, "big")
        elif kind == METRE:
            self.metres.add(4 * self.quarter * body[0] >> body[1])

    def _take(self, count):
        self._at += count
        return self.data[self._at - count:self._at]

    def _number(self):
        value = 0
        while True:
            byte = self._take(1)[0]
            value = value << 7 | byte & 0x7F
            if not byte & 0x80:
                return value
