"""Standing, walking and running, all on the spot."""

from math import cos, sin, tau

from ..pose import HAPPY, KEEN, STANDING, STRAINING, Arm, Leg
from ..rig import ANKLE_HEIGHT
from .timing import blinking, swell, wave


def idle(t):
    breath = swell(t, 2)
    return STANDING.but(hips=(0.012 * wave(t), 0, -0.02 - 0.012 * breath), chest=(1.5 * breath - 1, -wave(t), 0),
                        head=(-7, 2 * wave(t, delay=0.1), 7 * wave(t)), arms=Arm((0.46 + 0.01 * breath, -0.05, 0.72 + 0.01 * breath)),
                        face=blinking(HAPPY, t))


def walk(t):
    def arm(phase):
        forward = -cos(tau * phase)
        return Arm((0.45, -0.04 - 0.24 * forward, 0.76 + 0.07 * max(0.0, forward)), (0.6, 1, 0))

    twist = cos(tau * t)
    return STANDING.but(hips=(0.015 * wave(t), 0, -0.065 + 0.05 * swell(t, 2)), pelvis=(3, 0, -7 * twist), chest=(3, 0, 8 * twist),
                        head=(-9, 2 * wave(t), 0), left_arm=arm(t), right_arm=arm(t + 0.5),
                        left_leg=_stride(t, 0.24, 0.12), right_leg=_stride(t + 0.5, 0.24, 0.12))


def run(t, effort=0.5, face=KEEN):
    def arm(phase):
        forward = -cos(tau * phase)
        height = 0.98 + (0.12 + 0.12 * effort) * forward + 0.1 * forward ** 2
        return Arm((0.42 - 0.06 * forward, -0.12 - (0.22 + 0.14 * effort) * forward, height), (0.5, 1, -0.6))

    twist, lean = cos(tau * t), 6 + 20 * effort
    reach, lift = 0.26 + 0.16 * effort, 0.22 + 0.2 * effort
    return STANDING.but(hips=(0, -0.08 * effort, -0.09 + 0.1 * swell(t, 2, 0.45)), pelvis=(lean * 0.7, 0, -9 * twist),
                        chest=(lean, 0, 15 * twist), head=(lean * 0.5 - 14, 0, 3 * twist), left_arm=arm(t), right_arm=arm(t + 0.5),
                        left_leg=_stride(t, reach, lift), right_leg=_stride(t + 0.5, reach, lift), face=face)


def jog(t):
    return run(t, 0.1, HAPPY)


def sprint(t):
    return run(t, 1.0, STRAINING)


def _stride(phase, reach, lift):
    """The foot goes back along the floor for the first half, and swings forward through the air."""
    angle = tau * phase
    raised = max(0.0, -sin(angle + 0.45) + 0.25) / 1.25
    return Leg((0.16, 0.03 - reach * cos(angle), ANKLE_HEIGHT + lift * raised), (0.12, -1, 0.3), 5,
               toe_down=lift * raised * (120 - 130 * cos(angle)))
