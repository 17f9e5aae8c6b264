"""The raw materials of the effects. Every one is mono and peaks near 1."""

import numpy as np

from audio import RATE, band, filtered, timeline
from notation import key_of


def hertz(note):
    return 440 * 2 ** ((key_of(note) - 69) / 12)


def contour(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(timeline(seconds), np.linspace(0, seconds, len(values)), values)


def strike(seconds, attack=0.002):
    """A quick rise and a natural decay to silence."""
    time = timeline(seconds)
    return np.minimum(time / attack, 1) * np.exp(-4.5 * time / seconds) * (1 - (time / seconds) ** 4)


def swell(seconds):
    return np.sin(np.pi * timeline(seconds) / seconds) ** 2


def tone(pitch, harmonics=(1,)):
    """Follows a pitch given in hertz for every sample."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(weight * np.sin(number * phase) for number, weight in enumerate(harmonics, 1)) / sum(harmonics)


def blip(seconds, *pitches, harmonics=(1, 0.15)):
    """A round pop that glides through the pitches: rising it is a bubble, falling a thud."""
    return tone(contour(seconds, *pitches), harmonics) * strike(seconds)


def chime(seconds, pitch):
    """Struck metal: its upper partials are out of tune and die sooner."""
    time = timeline(seconds)
    partials = [(1, 1, 0), (2.01, 0.22, 12), (2.76, 0.14, 25)]
    ring = sum(weight * np.sin(2 * np.pi * pitch * ratio * time) * np.exp(-damping * time) for ratio, weight, damping in partials)
    return ring * strike(seconds) / 1.3


def hiss(seconds, low, high, seed=0):
    noise = filtered(np.random.RandomState(seed).standard_normal(len(timeline(seconds))), band(low, high))
    return noise / np.abs(noise).max()


def tick(seconds, low, high, seed=0):
    return hiss(seconds, low, high, seed) * strike(seconds, attack=0.001)


def whoosh(seconds, start, end, seed=0):
    """Air whose colour moves from one frequency to another."""
    centres = np.geomspace(start, end, 6)
    turns = np.eye(len(centres))
    bands = [hiss(seconds, centre * 0.8, centre * 1.25, seed + index) for index, centre in enumerate(centres)]
    return sum(noise * contour(seconds, *turn) for noise, turn in zip(bands, turns)) * swell(seconds)


def shout(seconds, pitch, formants, seed):
    """One voice in a crowd: a wavering, breathy vowel that rises and falls."""
    waver = contour(seconds, *np.random.RandomState(seed).uniform(0.97, 1.03, 24))
    throat = tone(pitch * contour(seconds, 0.75, 1.05, 1.1, 1.05, 0.95, 0.75) * waver, [1 / number for number in range(1, 16)])
    breath = 0.25 * hiss(seconds, 400, 3000, seed)
    voice = filtered(throat + breath, lambda hz: sum(1 / (1 + ((hz - centre) / (0.14 * centre)) ** 2) for centre in formants))
    return voice / np.abs(voice).max() * contour(seconds, 0, 1, 0.9, 0.7, 0.5, 0.2, 0)
