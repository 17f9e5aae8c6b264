"""Transforms and easing."""

from math import radians

from mathutils import Euler, Matrix, Vector

METRE = 2.15  # World units to a metre: a person is about 4.5 units tall.


def triple(value):
    """A vector from three numbers, or from one that stands for all three."""
    return Vector((value,) * 3 if isinstance(value, (int, float)) else value)


def place(at=(0, 0, 0), turn=(0, 0, 0), scale=1):
    """The matrix that scales, turns about x, y and z, and then moves."""
    rotation = Euler([radians(angle) for angle in turn]).to_matrix().to_4x4()
    return Matrix.Translation(at) @ rotation @ Matrix.Diagonal((*triple(scale), 1))


def aim(start, end):
    """The matrix that stands at start with its z axis towards end."""
    return Matrix.Translation(start) @ (Vector(end) - Vector(start)).to_track_quat("Z", "Y").to_matrix().to_4x4()


def lerp(a, b, t):
    return a + (b - a) * t


def smoothstep(low, high, x):
    t = max(0.0, min(1.0, (x - low) / (high - low)))
    return t * t * (3 - 2 * t)


def to_game(point, unit=1):
    """A point of a model as scenes and prefabs write it."""
    x, y, z = point
    return [round(value * unit, 4) + 0.0 for value in (-x, z, -y)]
