"""Starts, swimming, finishes and what follows them."""

from math import cos, sin, tau

from ..pose import HAPPY, KEEN, PUFFING, SAD, STANDING, STRAINING, Arm, Face, Leg, through
from ..rig import ANKLE_HEIGHT
from .gaits import run
from .timing import eyes_shut, swell, wave

AFLOAT = (0, 0, -0.56)  # Lays a swimmer's back in the water's surface, 0.4 units above their origin.
TO_THE_CAMERA = (0, 0, 172)  # It follows the runners, so they turn round to celebrate.

OVERHEAD = Arm((0.42, -0.12, 1.9), (1, 0.2, 0))
FLEXED = Arm((0.6, -0.05, 1.6), (1, 0, -1))
POINTED = Leg((0.14, 0, ANKLE_HEIGHT), toe_out=0, toe_down=60)


def on_your_marks(t):
    rock = swell(t)
    return STANDING.but(hips=(0, 0.04, -0.13 - 0.025 * rock), pelvis=(22, 0, -8), chest=(30 + 2 * rock, 0, 10), head=(-2, 0, 0), face=KEEN,
                        left_arm=Arm((0.45, 0.25, 0.95), (0.5, 1, 0)), right_arm=Arm((0.36, -0.38, 1.15), (0.5, 0.5, -1)),
                        left_leg=Leg((0.18, -0.2, ANKLE_HEIGHT), toe_out=4), right_leg=Leg((0.18, 0.33, 0.2), toe_out=4, toe_down=28))


def run_over(t):
    return run(t, 0.0, HAPPY).but(arms=Arm((0.58 + 0.04 * wave(t, 2), -0.05, 1.78), (1, 0, -0.5)), chest=(-5, 0, 0), head=(-14, 0, 0))


def dive(t):
    crouched = STANDING.but(hips=(0, 0.14, -0.25), pelvis=(35, 0, 0), chest=(55, 0, 0), head=(15, 0, 0), face=KEEN,
                            arms=Arm((0.45, 0.35, 0.85), (0.5, 1, 0.5)))
    stretched = STANDING.but(hips=(0, 0, 0), arms=OVERHEAD, legs=POINTED, head=(-15, 0, 0), face=eyes_shut(STRAINING))
    return through(t, (0, STANDING), (0.16, crouched), (0.4, stretched.but(turn=(48, 0, 0), at=(0, -0.15, 0))),
                   (0.68, stretched.but(turn=(88, 0, 0), at=(0, 0, -0.2))), (0.88, stretched.but(turn=(122, 0, 0), at=(0, 0, -0.5))),
                   (1, swim(0)))


def swim(t):
    def arm(phase):
        angle = tau * phase
        return Arm((0.47 + 0.1 * max(0.0, -sin(angle)), -0.46 * sin(angle), 1.3 + 0.54 * cos(angle)), (1, 0.5, 0))

    def leg(phase):
        return Leg((0.15, 0.08 + 0.17 * wave(phase, 3), 0.18), toe_out=0, toe_down=70)

    roll = wave(t)
    return STANDING.but(turn=(80, 0, 0), at=AFLOAT, hips=(0, 0, 0), pelvis=(0, 0, -10 * roll), chest=(-6, 0, -24 * roll),
                        head=(-42, 0, -14 * roll), left_arm=arm(t), right_arm=arm(t + 0.5), left_leg=leg(t), right_leg=leg(t + 0.5),
                        face=STRAINING)


def cheer(t):
    """A leap, and then the poses of a bodybuilding stage."""
    stance = STANDING.but(legs=Leg((0.32, 0, ANKLE_HEIGHT), (0.7, -1, 0), 24), hips=(0, 0, -0.07), head=(-10, 0, 0), face=KEEN)
    crab = stance.but(hips=(0, 0.05, -0.2), chest=(18, 0, 0), arms=Arm((0.16, -0.42, 0.95), (1, 0, 0.3)), face=STRAINING)
    leap = stance.but(at=(0, 0, 0.38), arms=Arm((0.6, -0.05, 1.8), (1, 0, -0.5)), legs=Leg((0.34, 0.12, 0.26), toe_down=35),
                      chest=(-8, 0, 0), face=eyes_shut(HAPPY))
    biceps = stance.but(arms=FLEXED, chest=(-5, 0, 0))
    pointing = Arm((0.75, -0.05, 1.66), (0.3, 0, -1))
    left = stance.but(hips=(-0.08, 0, -0.13), chest=(0, -12, 8), head=(-12, -8, 22), left_arm=pointing, right_arm=FLEXED)
    right = stance.but(hips=(0.08, 0, -0.13), chest=(0, 12, -8), head=(-12, 8, -22), left_arm=FLEXED, right_arm=pointing)
    squeezed = biceps.but(hips=(0, 0, -0.14), arms=Arm((0.52, -0.08, 1.56), (1, 0, -0.8)))
    return through(t, (0, crab), (0.11, leap), (0.21, squeezed), (0.29, biceps), (0.36, squeezed), (0.47, left), (0.56, left),
                   (0.63, biceps), (0.72, right), (0.81, right), (0.92, crab), (1, crab)).but(turn=TO_THE_CAMERA)


def sulk(t):
    """Hangs the head, and stamps."""
    slumped = STANDING.but(hips=(0, 0.03, -0.07), pelvis=(6, 0, 0), chest=(18, 0, 5 * wave(t, 2)), head=(10, 0, 20 * wave(t, 2)),
                           arms=Arm((0.42, -0.2, 0.7)), legs=Leg((0.19, 0, ANKLE_HEIGHT), (-0.1, -1, 0), -6), face=SAD)
    wailing = STANDING.but(chest=(-8, 0, 0), head=(-20, 0, 0), arms=Arm((0.5, -0.22, 1.5), (1, -0.3, -1)), face=eyes_shut(PUFFING),
                           left_leg=Leg((0.22, -0.1, 0.36)))
    stamped = slumped.but(hips=(0, 0.03, -0.13), arms=Arm((0.5, 0.05, 0.72)), face=Face("frown", -18, 1))
    return through(t, (0, slumped), (0.5, slumped), (0.63, wailing), (0.7, stamped), (0.8, wailing), (0.87, stamped),
                   (1, slumped)).but(turn=TO_THE_CAMERA)
