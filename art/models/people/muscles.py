"""The muscles: each a mesh on a joint, modelled at full power about a pivot inside the body, into which the game shrinks it."""

from dataclasses import dataclass

from kit import Mesh, Vector
from kit.palette import WHITE

from .cast import SKIN
from .rig import HIP, SHOULDER, SIDES, UPPER_ARM, mirrored

GROUPS = ("Shoulder", "UpperArm", "Forearm", "Thigh", "Calf", "Spine", "Neck")


@dataclass
class Muscle:
    name: str
    group: str
    joint: str
    pivot: Vector
    smallest: Vector  # its scale at power 0; at full power that is 1
    mesh: Mesh


def make_muscles(person):
    def muscle(name, group, joint, pivot, smallest, shape, side=1):
        largest = Vector(smallest).lerp(Vector((1, 1, 1)), person.bulk)
        mesh = Mesh(person.detail, crease=180)
        with mesh.at(scale=mirrored(largest, side)):
            shape(mesh, person)
        return Muscle(name, group, joint, mirrored(pivot, side), Vector([a / b for a, b in zip(smallest, largest)]), mesh)

    # A limb's muscles start just under the skin, so that the very first upgrade shows.
    limbs = (("Shoulder", "upper_arm", SHOULDER + Vector((0.01, 0, 0)), (0.37, 0.37, 0.37), _shoulder),
             ("UpperArm", "upper_arm", SHOULDER + Vector((0.2, 0, 0)), (0.55, 0.23, 0.36), _upper_arm),
             ("Forearm", "forearm", SHOULDER + Vector((UPPER_ARM + 0.085, 0, 0)), (0.6, 0.45, 0.45), _forearm),
             ("Thigh", "thigh", (HIP.x, 0, 0.615), (0.43, 0.43, 0.9), _thigh),
             ("Calf", "shin", (HIP.x, 0, 0.34), (0.42, 0.42, 1), _calf))
    # The torso's only start to grow at half power, when the belly has gone that hid them.
    slim = 0.88 if person.female else 1
    torso = (("Chest", "Spine", "chest", (0, 0, 1.225), (0.6 * slim, 0.6, 0.68), _chest),
             ("Back", "Spine", "chest", (0, 0, 1.18), (0.6 * slim, 0.66 * slim, 0.85), _back),
             ("Abs", "Spine", "spine", (0, 0, 1.02), (0.85 * slim, 0.8 * slim, 0.92), _abs),
             ("Neck", "Neck", "neck", (0, 0, 1.35), (0.44, 0.52, 0.55), _neck))
    return [muscle(group + suffix, group, joint + suffix, *rest, side) for group, joint, *rest in limbs for side, suffix in SIDES] + [
        muscle(*row) for row in torso]


def _shoulder(mesh, person):
    mesh.ball((0, 0, 0), (0.205, 0.2, 0.21), person.top if person.sleeves else SKIN, turn=(0, 90, 0), sides=16, rings=10, taper=0.08)


def _upper_arm(mesh, _):
    mesh.ball((0, -0.125, 0), (0.15, 0.145, 0.175), SKIN, turn=(90, 0, 0), sides=14, rings=9)
    mesh.ball((0, 0.05, 0), (0.14, 0.14, 0.195), SKIN, turn=(0, 90, 0), sides=12, rings=8)


def _forearm(mesh, _):
    rows = [(-0.17, 0), (-0.145, 0.07), (-0.09, 0.116), (-0.02, 0.128), (0.05, 0.108), (0.125, 0.062)]
    mesh.loft(rows, SKIN, turn=(0, 90, 0), sides=12)


def _thigh(mesh, person):
    hem = 0.02 if person.female else -0.04
    rows = [(-0.225, 0.05), (-0.19, 0.118), (-0.125, 0.168), (hem, 0.186, WHITE), (hem, 0.198), (hem + 0.032, 0.198, person.shorts),
            (0.1, 0.172), (0.18, 0.115), (0.24, 0)]
    mesh.loft(rows, SKIN, (0.02, -0.01, 0), sides=16)


def _calf(mesh, _):
    rows = [(-0.1, 0.055), (-0.055, 0.102, 0.102, 0.012), (0, 0.133, 0.135, 0.025), (0.05, 0.135, 0.135, 0.025), (0.1, 0.11, 0.11, 0.015),
            (0.145, 0.06)]
    mesh.loft(rows, SKIN, sides=14)


def _chest(mesh, person):
    for _ in mesh.both_sides():
        if person.female:
            mesh.ball((0.125, -0.165, -0.015), (0.19, 0.135, 0.13), person.top, turn=(85, 0, 8), sides=16, rings=8, boxiness=0.1)
        else:
            mesh.ball((0.178, -0.18, 0), (0.205, 0.158, 0.145), person.top, turn=(80, -8, 12), sides=18, rings=8, boxiness=0.18)


def _back(mesh, person):
    waist = SKIN if person.female else person.top
    rows = [(-0.33, 0), (-0.28, 0.16, 0.12), (-0.19, 0.27, 0.17), (-0.1, 0.37, 0.205, 0, person.top), (-0.02, 0.43, 0.22),
            (0.07, 0.44, 0.22), (0.16, 0.33, 0.17), (0.2, 0)]
    mesh.loft(rows, waist, (0, 0.04, 0), sides=18)
    if person.close_up:  # Races are watched from behind.
        for _ in mesh.both_sides():
            mesh.ball((0.17, 0.18, 0.02), (0.17, 0.16, 0.115), person.top, turn=(-90, 15, -12), sides=12, rings=6, boxiness=0.1)


def _abs(mesh, person):
    colour = SKIN if person.female else person.top
    for _ in mesh.both_sides():
        for row in range(3 if person.close_up else 2):
            mesh.ball((0.066 - 0.005 * row, -0.172 + 0.014 * row, 0.065 - 0.078 * row), (0.073 - 0.005 * row, 0.05, 0.058), colour,
                      turn=(90, 0, 0), sides=10, rings=4, boxiness=0.3)


def _neck(mesh, person):
    rows = [(-0.08, 0.36, 0.14), (0, 0.39, 0.15), (0.09, 0.28, 0.145, 0, SKIN), (0.17, 0.175, 0.135), (0.28, 0.12, 0.11)]
    mesh.loft(rows, person.top, (0, 0.03, 0), sides=16)
