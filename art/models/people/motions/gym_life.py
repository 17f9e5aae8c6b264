"""What customers and staff do when they are not training."""

from math import degrees

from kit import Vector, lerp, smoothstep

from ..pose import ANGRY, HAPPY, KEEN, PUFFING, STANDING, STRAINING, Arm, Face, Leg, through
from ..rig import ANKLE_HEIGHT
from .gaits import walk
from .resting import ON_HIP
from .timing import eyes_shut, swell, wave

KNEELING = STANDING.but(hips=(0, 0.08, -0.3), pelvis=(10, 0, 0), chest=(16, 0, 0), left_leg=Leg((0.2, -0.22, ANKLE_HEIGHT), (0.3, -1, 1)),
                        right_leg=Leg((0.17, 0.3, 0.2), (0.1, -1, -1), 0, toe_down=70))


def hurt(t):
    """Sits on the floor, rocking and nursing a knee."""
    rock = wave(t)
    return STANDING.but(hips=(0, 0.15, -0.61), pelvis=(-12, 0, 0), chest=(6 + 9 * rock, 0, 0), head=(-18 + 8 * rock, 0, 10 * wave(t, 2)),
                        left_leg=Leg((0.17, -0.2, ANKLE_HEIGHT), (0.1, -0.3, 1)), right_leg=Leg((0.36, -0.4, 0.13), (0.3, 0, 1), 20, -65),
                        left_arm=Arm((0.27, -0.16, 0.42), (1, 0, 0), 1), right_arm=Arm((-0.04, -0.2, 0.42), (1, -0.5, 0), 1),
                        face=eyes_shut(PUFFING))


def scold(t):
    jab = swell(t, 3)
    return STANDING.but(chest=(8 + 8 * jab, 0, 12), head=(-8 + 6 * jab, 0, 0), left_arm=ON_HIP,
                        right_arm=Arm((0.3, -0.34 - 0.24 * jab, 1.42), (1, 0, -1)), face=ANGRY if jab > 0.3 else Face("frown", 22))


def rage(t):
    def stamp(delay):
        return Leg((0.24, 0, ANKLE_HEIGHT + 0.17 * max(0.0, wave(t, 2, delay))))

    def shake(delay):
        return Arm((0.56, -0.16, 1.52 + 0.16 * wave(t, 2, delay)), (1, 0, -1))

    return STANDING.but(hips=(0, 0, -0.05), chest=(5, 5 * wave(t, 2), 0), head=(-12, 0, 16 * wave(t)), left_arm=shake(0.5),
                        right_arm=shake(0), left_leg=stamp(0), right_leg=stamp(0.5), face=ANGRY)


def sleep(t):
    nod = smoothstep(0, 0.75, t) - smoothstep(0.8, 1, t)
    return STANDING.but(hips=(0, 0.02, -0.04 - 0.06 * nod), chest=(2 + 8 * nod, 5 * nod, 0), head=(-16 + 20 * nod, 12 + 10 * nod, 0),
                        arms=Arm((0.42, -0.1, 0.68)), face=eyes_shut(Face("gasp", -8)))


def carrying(gait):
    """The stack does not bob, so the hands hold still under it."""
    return lambda t: gait(t).but(chest=(0, 0, 0), arms=Arm((0.28, -0.52, 1.0), (1, 0.3, -1), gripping=1))


def on_the_move(refreshment):
    """Drinking or wiping through two strides."""
    def motion(t):
        still = refreshment(t)
        return walk(2 * t).but(chest=still.chest, head=still.head, right_arm=still.right_arm, face=still.face)

    return motion


def check_ticket(t):
    raised = STANDING.but(chest=(2, 0, -6), left_arm=Arm((0.2, -0.45, 1.02), (1, 0.3, -1)), right_arm=Arm((0.28, -0.4, 1.48), (1, 0, -1)))
    stamped = raised.but(hips=(0, 0, -0.06), chest=(12, 0, 8), head=(6, 0, 0), right_arm=Arm((0.08, -0.52, 1.14), (1, 0, -0.6)))
    return through(t, (0, stamped), (0.55, raised), (0.75, stamped), (1, stamped))


def mop(t):
    sweep = wave(t)
    foot, top = Vector((0.42 * sweep, -0.85, 0)), Vector((0.04 * sweep, -0.3, 1.15))
    low, high = foot.lerp(top, 0.72), foot.lerp(top, 0.95)
    return STANDING.but(hips=(0.04 * sweep, 0.04, -0.08), pelvis=(8, 0, 6 * sweep), chest=(18, 0, 16 * sweep), head=(-4, 0, 10 * sweep),
                        legs=Leg((0.26, 0, ANKLE_HEIGHT)), left_arm=Arm(tuple(low), (1, 0.3, -0.3), 1), face=KEEN,
                        right_arm=Arm((-high.x, *high.yz), (1, 0.3, -0.3), 1),
                        prop=tuple(foot), prop_turn=tuple(map(degrees, _leaning(foot, top))))


def _leaning(foot, top):
    return Vector((0, 0, 1)).rotation_difference(top - foot).to_euler()


def hammer(t):
    raised = KNEELING.but(chest=(4, 0, -12), left_arm=Arm((0.25, -0.5, 0.72), (1, 0, -1), 1), face=KEEN,
                          right_arm=Arm((0.5, -0.12, 1.62), (0.6, -1, -0.6)))
    struck = raised.but(chest=(22, 0, 10), head=(8, 0, 0), right_arm=Arm((0.2, -0.5, 1.1), (0.5, 0.3, -1)), face=STRAINING)
    return through(t, (0, struck), (0.6, raised), (0.85, struck), (1, struck))


def heal(t):
    return KNEELING.but(head=(6, 6 * wave(t), 0), left_arm=Arm((0.48, -0.2, 0.95)), face=Face("smile", -10),
                        right_arm=Arm((0.14 + 0.1 * wave(t, 2), -0.52, 1.12 + 0.09 * wave(t, 2, 0.25)), (1, 0, -1)))


def calm_down(t):
    pat = swell(t, 2)
    return STANDING.but(hips=(0, 0, -0.03 - 0.03 * pat), chest=(5, 0, 16 * wave(t)), head=(-8, 0, 26 * wave(t)), face=Face("gasp", -12),
                        arms=Arm((0.52, -0.4, lerp(1.35, 1.08, pat)), (1, 0.3, -1)))


def encourage(t):
    def pump(delay):
        return Arm((0.52, -0.16, lerp(1.25, 1.82, swell(t, 1, delay))), (1, -0.2, -1))

    return STANDING.but(at=(0, 0, 0.12 * max(0.0, wave(t, 2))), hips=(0, 0, -0.05 + 0.04 * wave(t, 2)), head=(-14, 0, 0),
                        chest=(0, 7 * wave(t, delay=0.75), 0), left_arm=pump(0), right_arm=pump(0.5), face=HAPPY)


def slap(t):
    wound_up = STANDING.but(chest=(-4, 0, -38), right_arm=Arm((0.72, 0.1, 1.55), (0.3, 0.5, -1)), face=ANGRY)
    swung = STANDING.but(chest=(12, 0, 42), right_arm=Arm((0.05, -0.58, 1.45), (1, 0, -0.6)), face=STRAINING)
    return through(t, (0, wound_up), (0.12, wound_up), (0.3, swung), (0.6, swung), (1, STANDING))
