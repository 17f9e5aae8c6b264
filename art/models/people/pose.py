"""Poses: a few targets, from which two-bone IK works out every joint.

Targets for limbs are written for the left side, with x as the distance from the centre line, and mirrored for the right.
"""

from dataclasses import dataclass, fields, replace

from kit import Matrix, Vector, lerp, place, smoothstep

from .rig import ANKLE_HEIGHT, FOREARM, HIP, KNEE_HEIGHT, MOUTHS, PALM, SIDES, UPPER_ARM, make_skeleton, mirrored

SKELETON = make_skeleton(grows=False)
HIDDEN = 0.001
PROP_GRIP = 0.62  # how far above its origin a prop is held in one hand


@dataclass(frozen=True)
class Arm:
    fist: tuple = (0.46, -0.05, 0.72)  # as if the body stood upright: it moves with the chest...
    elbow: tuple = (1, 0.8, 0)  # the way that the elbow points
    gripping: float = 0  # ...unless it holds on to something, and then it stays where it is


@dataclass(frozen=True)
class Leg:
    ankle: tuple = (0.2, 0, ANKLE_HEIGHT)
    knee: tuple = (0.3, -1, 0)
    toe_out: float = 14
    toe_down: float = 0


@dataclass(frozen=True)
class Face:
    mouth: str = "smile"
    brows: float = 0  # degrees: above 0 is determined, below 0 is worried
    shut: float = 0


HAPPY = Face()
KEEN = Face("grin", 8)
STRAINING = Face("grin", 16)
PUFFING = Face("gasp", -14)
SAD = Face("frown", -18)
ANGRY = Face("gasp", 22)


@dataclass(frozen=True)
class Pose:
    hips: tuple = (0, 0, -0.02)  # from where they are at rest
    pelvis: tuple = (0, 0, 0)  # Angles are about x (forward), y (to the left) and z (turning left).
    chest: tuple = (0, 0, 0)
    head: tuple = (0, 0, 0)
    left_arm: Arm = Arm()
    right_arm: Arm = Arm()
    left_leg: Leg = Leg()
    right_leg: Leg = Leg()
    face: Face = HAPPY
    sweat: float = 0  # how far drops have flown from the temples: they show between 0 and 1
    prop: tuple = None  # where a two-handed prop is held; otherwise it stands upright in the right hand
    prop_turn: tuple = (0, 0, 0)
    at: tuple = (0, 0, 0)  # These two move and turn the whole pose, about the hips' rest position.
    turn: tuple = (0, 0, 0)

    def but(self, arms=None, legs=None, **changes):
        """This pose with some changes; `arms` and `legs` set both sides."""
        sides = {f"{side}_{limb}": value for limb, value in (("arm", arms), ("leg", legs)) if value for side in ("left", "right")}
        return replace(self, **{**sides, **changes})


STANDING = Pose()


def mix(a, b, t):
    """Between two poses, or two parts of them."""
    if isinstance(a, (Pose, Arm, Leg, Face)):
        return type(a)(*(mix(getattr(a, field.name), getattr(b, field.name), t) for field in fields(a)))
    if isinstance(a, str) or a is None or b is None:
        return a if t < 0.5 else b
    return lerp(a, b, t) if isinstance(a, (int, float)) else tuple(lerp(x, y, t) for x, y in zip(a, b))


def through(t, *keys):
    """Eases through (time, pose) keys."""
    for (start, a), (end, b) in zip(keys, keys[1:]):
        if t <= end:
            return mix(a, b, smoothstep(start, end, t))
    return keys[-1][1]


def solve(pose):
    """Every joint's matrix in the model's space."""
    joints = {}

    def attach(name, turn=(0, 0, 0)):
        joints[name] = place(_origin(joints, name), turn)

    joints["hips"] = place(Vector((0, 0, HIP.z)) + Vector(pose.hips), pose.pelvis)
    attach("spine", mix(pose.pelvis, pose.chest, 0.5))
    attach("chest", pose.chest)
    attach("neck", mix(pose.chest, pose.head, 0.3))
    joints["nape"] = joints["neck"] @ SKELETON.local_rest("nape")
    attach("head", pose.head)
    for (side, suffix), arm, leg in zip(SIDES, (pose.left_arm, pose.right_arm), (pose.left_leg, pose.right_leg)):
        _solve_arm(joints, arm, side, suffix)
        _reach(joints, "thigh" + suffix, "shin" + suffix, (HIP.z - KNEE_HEIGHT, KNEE_HEIGHT - ANKLE_HEIGHT), mirrored(leg.ankle, side),
               mirrored(leg.knee, side), along=Vector((0, 0, -1)), folds=Vector((0, 1, 0)))
        attach("foot" + suffix, (leg.toe_down, 0, side * leg.toe_out))
    _solve_face(joints, pose.face, pose.sweat)
    joints["prop"] = place(pose.prop or fist(joints, -1).translation - Vector((0, 0, PROP_GRIP)), pose.prop_turn)
    whole = place(Vector(pose.at) + Vector((0, 0, HIP.z)), pose.turn) @ place((0, 0, -HIP.z))
    return {name: whole @ matrix for name, matrix in joints.items()}


def local_matrices(pose):
    """Every joint's matrix relative to its parent, as a clip stores it."""
    joints = solve(pose)
    return {name: joints[parent].inverted() @ joints[name] if parent else joints[name] for name, parent in SKELETON.parents.items()}


def fist(joints, side):
    """The matrix of the middle of a fist."""
    return joints["hand_L" if side > 0 else "hand_R"] @ place((side * PALM, 0, 0))


def _origin(joints, name):
    return joints[SKELETON.parents[name]] @ SKELETON.local_rest(name).translation


def _solve_arm(joints, arm, side, suffix):
    with_chest = joints["chest"] @ SKELETON.rest["chest"].inverted()
    target = mirrored(arm.fist, side)
    _reach(joints, "upper_arm" + suffix, "forearm" + suffix, (UPPER_ARM, FOREARM + PALM), (with_chest @ target).lerp(target, arm.gripping),
           with_chest.to_3x3() @ mirrored(arm.elbow, side), along=Vector((side, 0, 0)), folds=Vector((0, -1, 0)))
    joints["hand" + suffix] = joints["forearm" + suffix] @ SKELETON.local_rest("hand" + suffix)


def _reach(joints, upper, lower, lengths, target, pole, along, folds):
    """Two-bone IK. At rest the limb lies `along` a direction, and its lower half `folds` towards another."""
    root = _origin(joints, upper)
    heading = (target - root).normalized()
    distance = min((target - root).length, sum(lengths) * 0.995)
    outward = (pole - heading * pole.dot(heading)).normalized()
    ahead = (lengths[0] ** 2 - lengths[1] ** 2 + distance ** 2) / (2 * distance)
    middle = root + heading * ahead + outward * max(0.0, lengths[0] ** 2 - ahead ** 2) ** 0.5
    hinge = outward.cross(heading)
    from_rest = _frame(along, along.cross(folds)).transposed()
    for name, start, end in ((upper, root, middle), (lower, middle, root + heading * distance)):
        joints[name] = Matrix.Translation(start) @ (_frame((end - start).normalized(), hinge) @ from_rest).to_4x4()


def _frame(along, hinge):
    return Matrix((along, hinge, along.cross(hinge))).transposed()


def _solve_face(joints, face, sweat):
    def feature(name, **change):
        joints[name] = joints["head"] @ SKELETON.local_rest(name) @ place(**change)

    feature("eyes", scale=(1, lerp(1, 0.3, face.shut ** 3), lerp(1, 0.05, face.shut)))
    for mouth in MOUTHS:
        feature(mouth, scale=(1, 1, 1 if mouth == face.mouth else HIDDEN))
    flown = sweat if 0 < sweat < 1 else 0
    for side, suffix in SIDES:
        feature("sweat" + suffix, at=(side * 0.42 * flown, 0, flown * (0.34 - 0.36 * flown)), turn=(0, side * 45 * flown, 0),
                scale=max(HIDDEN, smoothstep(0, 0.2, flown) - smoothstep(0.6, 0.88, flown)))
        feature("brow" + suffix, at=(0, 0, -0.0005 * face.brows), turn=(0, -side * face.brows, 0))
