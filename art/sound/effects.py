"""The synthesised effects. Pitched ones keep to C major's pentatonic scale, so they never clash with the music."""

import numpy as np
from numpy.random import RandomState

from audio import at_loudness, frames, looped, mix
from jingles import applause
from synth import blip, chime, contour, hertz, hiss, shout, strike, swell, tick, tone, whoosh

COIN_NOTES = ["G5", "A5", "C6", "D6", "E6", "G6", "A6"]
BEEP = (1, 0.2, 0.18, 0, 0.05)


# The interface


def button_click():
    return mix((0, blip(0.07, 480, 820, 900)), (0, 0.25 * tick(0.012, 1500, 4000)))


def popup():
    return mix((0, whoosh(0.2, 350, 2200)), (0.13, 0.55 * blip(0.12, 380, 700, 790)))


def refuse():
    hollow = (1, 0.3, 0.5, 0.1, 0.2)
    return mix((0, blip(0.14, hertz("E4"), hertz("D4"), harmonics=hollow)), (0.12, blip(0.24, hertz("A3"), hertz("G3"), harmonics=hollow)))


def upgrade():
    return mix((0, 0.7 * blip(0.09, 260, 520)), (0.03, 0.7 * chime(0.16, hertz("G5"))), (0.09, chime(0.3, hertz("C6"))))


def rep():
    return mix((0, blip(0.11, 230, 390, 400, harmonics=(1, 0.3, 0.1))), (0, 0.15 * tick(0.04, 600, 2000)))


# Money


def money_in():
    return mix((0, chime(0.06, hertz("C6"))), (0, 0.25 * tick(0.02, 1800, 4500)))


def money_out():
    return mix((0, 0.6 * blip(0.055, 700, 520)), (0, tick(0.04, 1000, 3200, seed=1)))


def coins(count, seconds, seed):
    """A run of coins that thins out and grows quieter."""
    dice = RandomState(seed)
    layers = []
    for progress in np.linspace(0, 1, count):
        start = seconds * progress**1.35 + dice.uniform(0, 0.015)
        layers.append((start, (1 - 0.65 * progress) * chime(0.22, hertz(dice.choice(COIN_NOTES)))))
    return mix(*layers)


def money_explode():
    flutter = [(0.02 + 0.035 * note, 0.6 * 0.82**note * tick(0.05, 1400, 4500, seed=note)) for note in range(9)]
    return mix((0, blip(0.12, 200, 520)), (0.04, 0.4 * coins(6, 0.26, seed=2)), *flutter)


def coin_shower():
    return coins(26, 1.1, seed=3)


# Work in the gym


def water_get():
    return blip(0.065, 420, 680, 1000)


def water_put():
    return mix((0, blip(0.075, 620, 400, 330)), (0, 0.2 * tick(0.02, 700, 2200)))


def clean():
    """A loop: four strokes of a wet mop, and its suds."""
    dice = RandomState(4)
    colours = [(700, 2000), (1700, 650), (800, 2200), (1600, 600)]
    strokes = [(0.45 * index, whoosh(0.48, *colour, seed=10 * index)) for index, colour in enumerate(colours)]
    suds = [(dice.uniform(0, 1.8), 0.1 * blip(0.05, pitch, 1.6 * pitch)) for pitch in dice.uniform(600, 1300, 12)]
    return looped(mix(*strokes, *suds), 1.8)


def repair():
    """A loop: three taps of a hammer, then two turns of a ratchet."""
    taps = [
        (0.02 + 0.27 * index, mix((0, 0.6 * chime(0.24, hertz(note))), (0, 0.4 * blip(0.06, 280, 170)), (0, 0.3 * tick(0.02, 1200, 4000))))
        for index, note in enumerate(["A5", "A5", "C6"])
    ]
    teeth = [
        (turn + 0.042 * tooth, 0.45 * mix((0, tick(0.025, 1200, 3500, seed=tooth)), (0, 0.4 * blip(0.02, 800 + 50 * tooth))))
        for turn in (0.88, 1.3)
        for tooth in range(6)
    ]
    return looped(mix(*taps, *teeth), 1.8)


# Races


def beep(seconds, note):
    return tone(contour(seconds, hertz(note)), BEEP) * strike(seconds, attack=0.005) ** 0.4


def countdown():
    return beep(0.22, "G4")


def go():
    """The countdown's beep an octave up, and a referee's whistle with its pea rattling."""
    seconds = 0.5
    rattle = tone(contour(seconds, 30, 40, 36))
    whistle = tone(contour(seconds, 1950, 2100, 2100, 2100, 2040) + 70 * rattle) * (0.75 + 0.25 * rattle) + 0.3 * hiss(seconds, 1800, 2800)
    return mix((0, beep(0.6, "G5")), (0, 0.3 * whistle * swell(seconds) ** 0.3))


def splash():
    dice = RandomState(5)
    drops = [(dice.uniform(0.1, 0.7), dice.uniform(0.06, 0.2) * blip(0.07, pitch, 1.7 * pitch)) for pitch in dice.uniform(450, 1500, 18)]
    spray = hiss(0.9, 700, 4500, seed=6) * strike(0.9, attack=0.04)
    return mix((0, 0.6 * blip(0.2, 240, 110, 170)), (0, 0.7 * tick(0.15, 250, 1800)), (0.03, spray), *drops)


def cheer():
    dice = RandomState(7)
    vowels = [(800, 1250, 2700), (620, 1850, 2600), (480, 900)]
    voices = []
    for person in range(48):
        start = dice.uniform(0, 0.3) + (0.7 if person % 4 == 0 else 0)
        voices.append((start, shout(dice.uniform(1, 1.8), dice.uniform(170, 460), vowels[person % len(vowels)], seed=person)))
    crowd = mix((0, at_loudness(mix(*voices), 0)), (0, at_loudness(applause(), -2)))
    return crowd[: frames(3)] * contour(3, 1, 1, 1, 0.4, 0)
