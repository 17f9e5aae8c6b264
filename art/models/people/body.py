"""The body below the head, with no muscle on it, and the blend shapes that make it pudgy."""

from math import exp

from kit import Mesh, Vector, smoothstep
from kit.palette import WHITE

from .cast import DIMPLE, SKIN
from .rig import FOREARM, HIP, KNEE_HEIGHT, PALM, SHOULDER, UPPER_ARM

TORSO_JOINTS = ("hips", "spine", "chest")


def make_body(person):
    mesh = Mesh(person.detail, crease=180)
    with mesh.bound(_torso_weights):
        _torso(mesh, person)
    for side in mesh.both_sides():
        suffix = "_L" if side > 0 else "_R"
        _arm(mesh, person, suffix)
        _leg(mesh, person, suffix)
        with mesh.bound("foot" + suffix):
            _shoe(mesh, person)
    return mesh


def blend_shapes(person):
    """In the order that the game's muscle controls number them."""
    if not person.female:
        return {"Belly": lambda point, weights: _belly(point, weights, 0.27)}
    # An untrained woman starts with only ThickLegs, so it holds the belly too.
    return {"Belly": lambda point, weights: _belly(point, weights, 0.13),
            "ThickLegs": lambda point, weights: _thicken_legs(_belly(point, weights, 0.13), weights, 0.5),
            "Thigh": lambda point, weights: _thicken_legs(point, weights, 0.2)}


def _blend(lower, upper, t):
    return {lower: 1 - t, upper: t}


def _torso_weights(point):
    if point.z < 1.02:
        return _blend("hips", "spine", smoothstep(0.84, 1.0, point.z))
    return _blend("spine", "chest", smoothstep(1.02, 1.2, point.z))


def _rows(person, rows):
    """Leaves out, for a crowd, the rows that are wrapped in a list."""
    return [tuple(row) for row in rows if person.close_up or isinstance(row, tuple)]


def _torso(mesh, person):
    midriff = person.top if person.sleeves or not person.female else SKIN
    shorts = [(0.645, 0), [0.67, 0.13, 0.1], (0.74, 0.215, 0.16), (0.835, 0.212, 0.162, 0, WHITE), [0.84, 0.22, 0.17],
              (0.88, 0.214, 0.167, 0, midriff), [0.885, 0.2, 0.154]]
    if person.female:
        trunk = [(0.93, 0.178, 0.143), [0.97, 0.168, 0.138], (1.01, 0.166, 0.136), [1.06, 0.174, 0.138], [1.095, 0.182, 0.14, 0, WHITE],
                 (1.115, 0.192, 0.15, 0, person.top), (1.2, 0.2, 0.148), (1.29, 0.198, 0.122)]
    else:
        trunk = [[0.91, 0.197, 0.153], (0.945, 0.195, 0.152), [0.99, 0.195, 0.152], (1.04, 0.198, 0.152), [1.1, 0.205, 0.152],
                 (1.17, 0.215, 0.15), [1.23, 0.217, 0.142], (1.29, 0.21, 0.128)]
    neck = [[1.34, 0.17, 0.11], (1.375, 0.095, 0.085, 0, SKIN), (1.56, 0.085, 0.08)]
    mesh.loft(_rows(person, shorts + trunk + neck), person.shorts, sides=20)
    if person.female:
        mesh.ball((0, -0.085, 1.205), (0.185, 0.1, 0.11), person.top, turn=(90, 0, 0), sides=18, rings=8, boxiness=0.15)
    if person.close_up and midriff == SKIN:
        with mesh.no_outline():
            mesh.ball((0, -0.139 if person.female else -0.152, 0.95), (0.011, 0.004, 0.012), DIMPLE, sides=6, rings=3)


def _arm(mesh, person, suffix):
    elbow, wrist = SHOULDER.x + UPPER_ARM, UPPER_ARM + FOREARM
    sleeve = [(0.15, 0.088, SKIN), [0.152, 0.07]] if person.sleeves else [[0.13, 0.074]]
    rows = [(-0.09, 0), [-0.06, 0.058], (0, 0.083), *sleeve, [UPPER_ARM - 0.05, 0.066], (UPPER_ARM, 0.067), [UPPER_ARM + 0.05, 0.065],
            (wrist - 0.09, 0.054, person.shoes), [wrist - 0.085, 0.072], (wrist - 0.02, 0.072), [wrist - 0.012, 0]]
    with mesh.bound(lambda p: _blend("upper_arm" + suffix, "forearm" + suffix, smoothstep(elbow - 0.06, elbow + 0.06, abs(p.x)))):
        mesh.loft(_rows(person, rows), person.top if person.sleeves else SKIN, SHOULDER, (0, 90, 0), sides=12)
    fist = SHOULDER + Vector((wrist + PALM, 0, 0))
    with mesh.bound("hand" + suffix):
        mesh.ball(fist, (0.088, 0.084, 0.09), SKIN, turn=(0, 90, 0), sides=12, rings=7, boxiness=0.2)
        if person.close_up:
            with mesh.no_outline():
                mesh.ball(fist + Vector((-0.008, -0.058, 0.04)), (0.052, 0.038, 0.038), SKIN, sides=8, rings=5)


def _leg(mesh, person, suffix):
    if person.trousers:
        rows = [(0.15, 0.085), (KNEE_HEIGHT - 0.06, 0.09), (KNEE_HEIGHT + 0.06, 0.1), (0.75, 0.118), (0.83, 0)]
    else:
        hem = 0.63 if person.female else 0.575
        rows = [(0.15, 0.066), [0.215, 0.07, person.shoes], (0.24, 0.071, SKIN), [0.245, 0.061], [0.38, 0.074], (KNEE_HEIGHT, 0.08),
                [0.5, 0.084], (hem, 0.094, WHITE), [hem - 0.005, 0.112], (hem + 0.025, 0.115, person.shorts), (0.75, 0.118), (0.83, 0)]
    with mesh.bound(lambda p: _blend("shin" + suffix, "thigh" + suffix, smoothstep(KNEE_HEIGHT - 0.06, KNEE_HEIGHT + 0.06, p.z))):
        mesh.loft(_rows(person, rows), person.shorts if person.trousers else WHITE, (HIP.x, 0, 0), sides=12)


def _shoe(mesh, person):
    rows = [(0, 0, 0, -0.06), (0, 0.1, 0.17, -0.06), [0.025, 0.108, 0.18, -0.06], (0.052, 0.103, 0.174, -0.06, person.shoes),
            (0.105, 0.094, 0.152, -0.052), [0.145, 0.08, 0.1, -0.015], (0.175, 0.074, 0.078, 0), [0.175, 0]]
    mesh.loft(_rows(person, rows), WHITE, (HIP.x, 0, 0), sides=14)
    if person.close_up:
        with mesh.no_outline():
            for y, z in ((-0.105, 0.152), (-0.148, 0.134)):
                mesh.rod((HIP.x - 0.045, y, z), (HIP.x + 0.045, y, z), 0.013, WHITE, sides=5, steps=0)


def _bump(x, centre, below, above):
    return exp(-((x - centre) / (above if x > centre else below)) ** 2)


def _belly(point, weights, height):
    """A round, sagging belly that reaches up a given height and buries the torso's muscles, and a double chin."""
    if not any(joint in weights for joint in TORSO_JOINTS):
        return point
    belly = _bump(point.z, 1.0, 0.15, height)
    chin = _bump(point.z, 1.38, 0.03, 0.3)
    front = max(0.0, -point.y / 0.15)
    depth = 1 + (1.35 if point.y < 0 else 0.6) * belly + 0.6 * chin
    return Vector((point.x * (1 + 0.72 * belly + 0.6 * chin), point.y * depth, point.z - 0.04 * belly * front))


def _thicken_legs(point, weights, amount):
    if not any(joint.startswith(("thigh", "shin")) for joint in weights):
        return point
    axis = Vector((HIP.x if point.x > 0 else -HIP.x, 0, point.z))
    return axis + (point - axis) * (1 + amount * _bump(point.z, 0.62, 0.3, 0.25))
