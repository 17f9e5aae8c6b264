"""Signs on and over the floor that tell the player where to go. Those with a picture read upright from the gym's camera."""

from kit import UNLIT, Material, Mesh
from kit.palette import GOLD, PURPLE, TEAL, WHITE, YELLOW, lighter

from .building import LAYER, plan, save_single

HEIGHT = 0.09  # clear of carpets and mats
ARROW = ((0, 0), (1.05, 1.2), (0.45, 1.2), (0.45, 2.5), (-0.45, 2.5), (-0.45, 1.2), (-1.05, 1.2))  # with its tip at the origin


def build():
    save_single("guide_arrow", _guide_arrow(), Material("arrow", shading="unlit", outline=0.07, cast_shadow=False))
    for name, mesh in (("pointer", _pointer()), ("ring", _ring(1.6, WHITE)), ("player_ring", _ring(1.5, GOLD)),
                       ("seat_marker", _seat_marker()), ("staff_pad", _staff_pad())):
        save_single(name, mesh, UNLIT)


def _guide_arrow():
    """It leans back to face the camera: seen from above, an upright arrow would be a blob."""
    mesh = plan()
    with mesh.at(turn=(55, 0, 0), scale=1.15):
        mesh.prism(ARROW, 0.4, GOLD, (0, 0, -0.4))
        with mesh.no_outline():
            _arrow_face(mesh, (0, 0, LAYER), lighter(YELLOW, 0.25))
    return mesh


def _pointer():
    mesh = Mesh()
    mesh.prism(ARROW, 0, WHITE, (0, -1.25, HEIGHT))
    _arrow_face(mesh, (0, -1.25, HEIGHT + LAYER), GOLD)
    return mesh


def _arrow_face(mesh, at, colour):
    mesh.prism(((0, 0.23), (0.72, 1.05), (0.3, 1.05), (0.3, 2.35), (-0.3, 2.35), (-0.3, 1.05), (-0.72, 1.05)), 0, colour, at)


def _ring(radius, colour):
    mesh = Mesh()
    mesh.loft([(HEIGHT, radius), (HEIGHT, radius - 0.22)], colour, sides=28)
    return mesh


def _pad(size, colour):
    mesh = plan()
    mesh.slab((0, 0, HEIGHT), (size, size, 0), 0.45, colour)
    for quarter in range(4):
        with mesh.at(turn=(0, 0, 90 * quarter)):
            for dash in (-1, 0, 1):
                mesh.slab((dash * size * 0.29, size / 2 - 0.1, HEIGHT + LAYER), (size * 0.19, 0.2, 0), 0.09, WHITE, steps=1)
    return mesh


def _seat_marker():
    mesh = _pad(3.2, TEAL)
    for _ in mesh.both_sides():
        with mesh.at((0.48, 0, HEIGHT + LAYER), (0, 0, -8)):
            mesh.slab((0, 0.3, 0), (0.6, 1.05, 0), 0.29, WHITE)
            mesh.slab((0, -0.6, 0), (0.5, 0.5, 0), 0.2, WHITE)
    return mesh


def _staff_pad():
    mesh, height = _pad(3.6, PURPLE), HEIGHT + LAYER
    mesh.disc((-0.2, 0.6, height), 0.52, WHITE)
    mesh.slab((-0.2, -0.55, height), (1.7, 1.05, 0), 0.45, WHITE)
    for size in ((0.85, 0.26, 0), (0.26, 0.85, 0)):
        mesh.slab((0.92, 0.55, height), size, 0.08, YELLOW, steps=1)
    return mesh
