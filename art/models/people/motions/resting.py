"""Getting one's breath back, on foot or on the saddle."""

from kit import Vector

from ..pose import PUFFING, STANDING, Arm, Face, Leg
from ..rig import ANKLE_HEIGHT
from .exercises import on_bike
from .timing import eyes_shut, swell, wave

# The bottle is anchored to the head and points off to the right, so that the hand is somewhere on it however broad the shoulders grow.
LIPS = Vector((0, -0.275, 1.535))
BOTTLE_HEADING = Vector((-0.88, -0.48, 0.02)).normalized()
BOTTLE_HEIGHT = 0.4

ON_HIP = Arm((0.33, -0.06, 0.92), (1, 0.4, 0))


def pant(t):
    breath = swell(t)
    return STANDING.but(hips=(0, 0.1, -0.13 + 0.015 * breath), pelvis=(20, 0, 0), chest=(36 - 7 * breath, 0, 0),
                        arms=Arm((0.24, -0.22, 0.6), (1, 0.3, 0), gripping=1), legs=Leg((0.27, 0, ANKLE_HEIGHT), (0.5, -1, 0), 20),
                        head=(-4 - 6 * breath, 0, 0), face=PUFFING, sweat=t)


def pant_seated(t):
    breath = swell(t)
    return on_bike().but(chest=(30 - 7 * breath, 0, 0), head=(8 - 9 * breath, 0, 0), face=eyes_shut(PUFFING), sweat=t)


def _upright(seated):
    return on_bike().but(pelvis=(0, 0, 0), chest=(0, 0, 0), left_arm=ON_HIP) if seated else STANDING.but(left_arm=ON_HIP)


def wipe(t, seated=False):
    rub = wave(t, 3)
    pose = _upright(seated)
    return pose.but(head=(4, -6, -14 + 5 * rub), face=eyes_shut(Face("smile", -10)),
                    right_arm=Arm((0.22 + 0.07 * rub, -0.34, 1.7 + 0.04 * wave(t, 3, 0.25)), (1, -0.3, -0.6)))


def drink(t, seated=False):
    gulp = swell(t, 3)
    return _upright(seated).but(head=(-14 - 4 * gulp, 6, 0), face=eyes_shut(Face("gasp", -6)),
                                right_arm=Arm((0.13, -0.37, 1.69 + 0.025 * gulp), (1, -0.2, -1)))
