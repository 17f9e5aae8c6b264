"""Rhythms for looping clips, in which t runs from 0 to 1."""

from dataclasses import replace
from math import cos, sin, tau

from kit import smoothstep


def wave(t, times=1, delay=0.0):
    """From 0 up to 1, down to -1 and back."""
    return sin(tau * (t * times - delay))


def swell(t, times=1, delay=0.0):
    """From 0 up to 1 and back."""
    return 0.5 - 0.5 * cos(tau * (t * times - delay))


def repetition(t):
    """From 0 to 1 under control, and back with a push."""
    return smoothstep(0, 0.52, t) - smoothstep(0.55, 0.95, t)


def blinking(face, t, at=0.75):
    return replace(face, shut=float(abs(t - at) < 0.02))


def eyes_shut(face):
    return replace(face, shut=1.0)
