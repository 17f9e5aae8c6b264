"""One repetition of each exercise. The equipment is built round these poses and moved by them, so hands and feet stay on it."""

from math import cos, radians, sin, tau

from kit import Vector, lerp, place

from ..pose import HAPPY, KEEN, SKELETON, STANDING, STRAINING, Arm, Leg, mix, solve, through
from ..rig import ANKLE_HEIGHT, HIP, SHOULDER
from .gaits import jog
from .timing import blinking, repetition, swell, wave

BAR_ON_BACK = Vector((0, 0.15, 1.355))
RACK_STEP = 0.2  # how far behind the lifter the bar hangs

SADDLE = Vector((0, 0.14, 0.73))
CRANK = Vector((0, -0.12, 0.29))
CRANK_LENGTH = 0.12
PEDAL_SPACING = 0.22
HANDLEBAR = Vector((0, -0.47, 1.12))

BENCH_HEIGHT = 0.44
INCLINE = 52  # degrees back from upright
BUTTERFLY_PIVOT = Vector((SHOULDER.x, 0, 1.2))
BUTTERFLY_REACH = 0.44

_SITTING = BENCH_HEIGHT + 0.14 - HIP.z


def _under_bar(depth, face, back=0.0):
    pose = STANDING.but(hips=(0, 0.13 * depth + back, -0.04 - 0.245 * depth), pelvis=(3 + 12 * depth, 0, 0), chest=(3 + 11 * depth, 0, 0),
                        head=(-9 - 5 * depth, 0, 0), legs=Leg((0.34, -0.02, ANKLE_HEIGHT), (1.2, -1, 0), 30), face=face,
                        arms=Arm((0.54, *BAR_ON_BACK.yz), (0.5, 0.1, -1)))
    return pose.but(prop=tuple(solve(pose)["chest"] @ SKELETON.rest["chest"].inverted() @ BAR_ON_BACK))


def squat(t):
    depth = repetition(t)
    pose = _under_bar(depth, mix(KEEN, STRAINING, depth))
    return pose.but(head=(pose.head[0] + 4 * wave(t, delay=0.2) * swell(t), 0, 0), sweat=(t - 0.48) / 0.48)


def squat_ready(t):
    return _under_bar(0.06 * swell(t, 2), blinking(HAPPY, t)).but(head=(-10, 2 * wave(t), 6 * wave(t)))


def unrack(t):
    """Backs under the bar, which changes hands half-way, and brings it forward."""
    racked = _under_bar(0, KEEN, RACK_STEP)
    if t < 0.5:
        return through(t, (0, STANDING), (0.3, _under_bar(0.3, KEEN, RACK_STEP * 0.6)), (0.5, racked)).but(prop=racked.prop)
    return through(t, (0.5, racked), (1, squat_ready(0)))


def pedal(t, side):
    """Where a pedal is: the left one starts at the front."""
    angle = tau * t
    return CRANK + side * Vector((PEDAL_SPACING, -CRANK_LENGTH * cos(angle), -CRANK_LENGTH * sin(angle)))


def on_bike(t=0.0):
    def leg(side):
        return Leg((PEDAL_SPACING, *(pedal(t, side) + Vector((0, 0.06, ANKLE_HEIGHT + 0.02))).yz), (0.35, -1, 0.5), 3)

    return STANDING.but(hips=tuple(SADDLE + Vector((0, -0.02, 0.12 - HIP.z))), pelvis=(8, 0, 0), chest=(14, 0, 0), head=(-10, 0, 0),
                        arms=Arm((0.33, *HANDLEBAR.yz), (1, 0.5, -0.5), gripping=1), left_leg=leg(1), right_leg=leg(-1))


def bike_ready(t):
    return on_bike().but(chest=(12 + 2 * swell(t, 2), 0, 0), head=(-11, 2 * wave(t), 8 * wave(t)), face=blinking(HAPPY, t))


def cycle(t):
    return on_bike(t).but(pelvis=(12, 5 * wave(t), 0), chest=(21 + 3 * swell(t, 2), 2.5 * wave(t), 0),
                          head=(-9 + 3 * swell(t, 2, 0.15), 5 * wave(t, delay=0.1), 0), face=STRAINING, sweat=t / 0.6)


def _reclining(angle):
    """Lying back on a bench with both feet on the floor."""
    ankle = place(turn=(angle, 0, 0)) @ Vector((0.3, -0.33, ANKLE_HEIGHT - _SITTING - HIP.z)) + Vector((0, 0, HIP.z))
    return STANDING.but(turn=(-angle, 0, 0), at=(0, 0, _SITTING), hips=(0, 0, 0), head=(22, 0, 0), face=STRAINING,
                        legs=Leg(tuple(ankle), (0.4, -1, -0.3), 0, toe_down=angle))


def bench_press(t):
    bar = (0, lerp(-0.56, -0.32, repetition(t)), 1.2)
    return _reclining(90).but(arms=Arm((0.42, *bar[1:]), (1, 0.3, -0.4)), prop=bar)


def incline_fly(t):
    return _reclining(INCLINE).but(arms=mix(Arm((0.24, -0.6, 1.3), (1, 0.3, -0.3)), Arm((0.76, -0.14, 1.3), (0.3, 1, -0.3)), repetition(t)))


def shoulder_press(t):
    up = repetition(t)
    return STANDING.but(hips=(0, 0, -0.1 + 0.07 * up), legs=Leg((0.28, 0, ANKLE_HEIGHT), (0.6, -1, 0), 20), head=(-12 - 6 * up, 0, 0),
                        arms=Arm((lerp(0.6, 0.56, up), -0.08, lerp(1.3, 1.8, up)), (1, 0, -1)), face=mix(KEEN, STRAINING, up))


def butterfly_angle(t):
    """How far forward the machine's arms have swung, in degrees."""
    return lerp(5, 98, repetition(t))


def butterfly(t):
    angle = radians(butterfly_angle(t))
    handle = BUTTERFLY_PIVOT + BUTTERFLY_REACH * Vector((cos(angle), -sin(angle), 0))
    return STANDING.but(hips=(0, 0, _SITTING), head=(-12, 0, 0), legs=Leg((0.26, -0.3, ANKLE_HEIGHT), (0.4, -1, 1)), face=STRAINING,
                        arms=Arm(tuple(handle), (0.6, 0.2, -1), gripping=1))


def treadmill(t):
    return jog(2 * t).but(face=KEEN)
