"""Weights and fittings that several pieces of equipment share, in metres."""

from math import cos, pi, sin

from kit import Mesh
from kit.palette import NAVY, STEEL, darker, lighter

PLATE_WIDTH = 0.1


def is_light(mesh):
    return mesh.detail < 1


def block(mesh, at, size, colour, turn=(0, 0, 0), bevel=None):
    """A box that is rounded as far as the mesh can afford."""
    mesh.box(at, size, colour, turn, min(size) * 0.32 if bevel is None else bevel, steps=1 if is_light(mesh) else 2)


def mat(mesh, at, width, depth, colour):
    layers = ((0, darker(colour, 0.22)), (0.07, lighter(colour, 0.55)), (0.1, colour))
    with mesh.no_outline():
        for number, (inset, shade) in enumerate(layers[::2] if is_light(mesh) else layers):
            size = (width - 2 * inset, depth - 2 * inset, 0)
            mesh.slab((*at, 0.02 + 0.005 * number), size, 0.24 - inset, shade, steps=2 if is_light(mesh) else 5)


def star(mesh, at, radius, colour):
    """Upright, and thick enough to be seen from both sides."""
    outline = [((0.5 if i % 2 else 1) * radius * -sin(pi * i / 5), (0.5 if i % 2 else 1) * radius * cos(pi * i / 5)) for i in range(10)]
    mesh.prism(outline, radius * 0.3, colour, at, (90, 0, 0))


def barbell(finish, detail=1.0, grip=0.86):
    """Along x, with `grip` of bare bar each side of the middle."""
    mesh = Mesh(detail)
    end = grip + PLATE_WIDTH * len(finish.plates)
    mesh.rod((-end - 0.1, 0, 0), (end + 0.1, 0, 0), 0.032, STEEL, sides=10, steps=0)
    for _ in mesh.both_sides():
        for number, (radius, colour) in enumerate(finish.plates):
            with mesh.at((grip + number * PLATE_WIDTH, 0, 0), (0, 90, 0)):
                _plate(mesh, radius * (0.88 if is_light(mesh) else 1), colour)
        if not is_light(mesh):
            mesh.rod((grip - 0.04, 0, 0), (grip + 0.02, 0, 0), 0.065, STEEL, steps=1)
            mesh.rod((end - 0.02, 0, 0), (end + 0.055, 0, 0), 0.062, NAVY, steps=1)
    return mesh


def _plate(mesh, radius, colour):
    if is_light(mesh):
        mesh.loft([(0, 0), (0, radius), (0.09, radius), (0.09, 0)], colour, sides=24)
        return
    face = [(0.022, 0), (0, radius - 0.025), (0.024, radius)]
    mesh.loft(face + [(0.095 - z, r) for z, r in reversed(face)], colour, sides=26)


def dumbbell(finish, detail=1.0):
    """Along y, as a fist holds it."""
    mesh = Mesh(detail)
    radius = 0.11 + 0.025 * finish.grade
    mesh.rod((0, -0.15, 0), (0, 0.15, 0), 0.03, STEEL, sides=8, steps=0)
    for end in (1, -1):
        mesh.rod((0, end * 0.11, 0), (0, end * 0.25, 0), radius, finish.padding, sides=16, bevel=0.035, steps=1)
    return mesh
