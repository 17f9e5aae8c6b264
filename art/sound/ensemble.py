"""Plays notes on General MIDI instruments through FluidSynth."""

import os
import random
import struct
import subprocess
import tempfile
from dataclasses import dataclass
from enum import Enum
from pathlib import Path

import numpy as np

from audio import RATE, at_loudness, band, filtered, mix

SOUND_FONT = os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
TICKS_PER_BEAT = 480
RING_OUT_BEATS = 8
SWING_BEATS = 0.03  # how late the sixteenths between the eighths fall


class Instrument(Enum):
    """General MIDI programs; the drum kit has a channel of its own instead."""

    DRUM_KIT = 0
    ELECTRIC_PIANO = 4
    GLOCKENSPIEL = 9
    VIBRAPHONE = 11
    MARIMBA = 12
    NYLON_GUITAR = 24
    FINGERED_BASS = 33
    PIZZICATO = 45
    TRUMPET = 56
    TUBA = 58
    BRASS = 61
    CLARINET = 71
    FLUTE = 73
    STEEL_DRUM = 114
    APPLAUSE = 126


@dataclass
class Track:
    """What one player plays. `level` is its loudness in the mix in dB, whatever the instrument; `pan` runs from -1 to 1."""

    instrument: Instrument
    notes: list
    level: float = 0
    pan: float = 0
    reverb: float = 0.3


def tick_of(beat):
    return round((beat + (SWING_BEATS if beat % 0.5 == 0.25 else 0)) * TICKS_PER_BEAT)


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def midi_file(track, tempo):
    channel = 9 if track.instrument is Instrument.DRUM_KIT else 0
    events = [
        (0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big")),
        (0, [0xC0 | channel, track.instrument.value]),
        (0, [0xB0 | channel, 10, round(64 + 63 * track.pan)]),
        (0, [0xB0 | channel, 91, round(127 * track.reverb)]),
    ]
    touch = random.Random(1)
    for note in track.notes:
        velocity = (64 if note.soft else 90) + (6 if note.start % 1 == 0 else 0) + round(touch.uniform(-4, 4))
        events.append((tick_of(note.start), [0x90 | channel, note.key, velocity]))
        events.append((tick_of(note.start + note.length) - TICKS_PER_BEAT // 24, [0x80 | channel, note.key, 0]))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + RING_OUT_BEATS * TICKS_PER_BEAT, b"\xff\x2f\x00"))

    body, now = b"", 0
    for tick, message in events:
        body += variable_length(tick - now) + bytes(message)
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(body)) + body


def record(track, tempo):
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        score.write_bytes(midi_file(track, tempo))
        room = ["-o", "synth.reverb.room-size=0.45", "-o", "synth.reverb.damp=0.5", "--chorus=0"]
        output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", take]
        subprocess.run(["fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", *room, *output, SOUND_FONT, score], check=True)
        samples = np.fromfile(take, np.float32).reshape(-1, 2).astype(float)
    # The padding catches what the filter wraps round; whole seconds also filter much faster.
    padded = np.pad(samples, [(0, RATE + -len(samples) % RATE), (0, 0)])
    # Taking off the rumble and the very top keeps long listening easy.
    return at_loudness(filtered(padded, band(35, 9000))[: len(samples)], track.level)


def perform(tempo, *tracks):
    """The tracks together, in stereo, with the ring-out left on."""
    return mix(*[(0, record(track, tempo)) for track in tracks])
