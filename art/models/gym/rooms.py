"""The eight training rooms. Each is drawn east of the corridor, with its door on the left, and mirrored if it lies west."""

from random import Random

from equipment.parts import star
from kit import GLASS, Model
from kit.palette import GOLD, NAVY, RED, TEAL, WHITE, WOOD, YELLOW, darker, lighter, mix
from rooms.furniture import bunting, plant

from .building import FLOOR, LAYER, PANE, border, emblem, on_wall, plan, tiles, wall, window
from .sites import building_site, stain

HALF = 10.5
WALL = HALF - 0.3
FACE = WALL - 0.3  # of the back wall
WALL_LOOKS = ("Normal", "Green", "Blue")  # as the game names them, from plain to rich
WEST, EAST = -1, 1
ROOMS = {  # side, walls, floor
    101: (WEST, "#FF6B9A", "#FFB3CC"),
    102: (WEST, "#3E9BF5", "#8FDCFF"),
    103: (EAST, "#9466F2", "#C9B2FF"),
    104: (EAST, "#3DBE5B", "#B4F0A0"),
    105: (WEST, "#FF8A2B", "#FFD2A0"),
    106: (EAST, "#22B8A8", "#A0F0E2"),
    107: (WEST, "#F5B81E", "#FFF0A0"),
    108: (EAST, "#F24A5A", "#FFC0B8"),
}


def build():
    for number, (side, colour, floor) in ROOMS.items():
        model = Model(f"models/gym/room_{number}")
        model.add("Open")
        for grade in range(3):
            model.add(f"Look{grade}", _floor(side, colour, floor, grade), FLOOR, "Open")
        model.add("Sides", _sides(side, colour), parent="Open")
        model.add("Dressing", _dressing(side), parent="Open")
        _add_wall(model, "BackWall", WALL, colour, _back_wall)
        _add_wall(model, "FrontWall", -WALL, colour, _front_wall)
        model.add("Grime", _grime(side, floor, number), FLOOR, "Open")
        model.add("Backdrop", _backdrop(colour), FLOOR, "Open")
        ground, clutter = plan(side), plan(side)
        building_site(ground, clutter, 2 * HALF, 2 * HALF, number)
        model.add("Locked", ground, FLOOR)
        model.add("Clutter", clutter, parent="Locked")
        model.save()


def _floor(side, colour, floor, grade):
    mesh = plan(side)
    tiles(mesh, -HALF, HALF, -HALF, HALF, (floor, mix(floor, colour, 0.14 + 0.05 * grade)))
    trim = (mix(floor, colour, 0.45), WHITE, YELLOW)[grade]
    border(mesh, HALF - 1.5, HALF - 1.5, 0.3, trim)
    with mesh.at((-5.8, -4.5, LAYER)):
        emblem(mesh, trim, mix(floor, colour, 0.25 + 0.25 * grade))
    return mesh


def _sides(side, colour):
    mesh = plan(side)
    wall(mesh, (-WALL, -1), (-WALL, HALF), 1.5, colour)
    wall(mesh, (WALL, -HALF), (WALL, HALF), 4, colour)
    return mesh


def _dressing(side):
    """Along the walls, out of everybody's way."""
    mesh, outer = plan(side, detail=0.5), FACE - 0.45
    for x, pot in ((-3.5, WHITE), (3.5, YELLOW)):
        with mesh.at((x, FACE - 0.55, 0), scale=1.9):
            plant(mesh, pot)
    mesh.box((outer, 2, 0.85), (0.9, 3.6, 0.24), WOOD, steps=1)
    for y in (0.6, 3.4):
        mesh.box((outer, y, 0.38), (0.7, 0.25, 0.76), NAVY, bevel=0)
    mesh.rod((outer, 2.2, 1.35), (outer, 3.4, 1.35), 0.4, RED, sides=16, steps=1)
    mesh.box((outer, 1, 1.1), (0.75, 0.9, 0.26), WHITE, steps=1)
    for y, radius, ball in ((-9.1, 0.8, TEAL), (-7.6, 0.62, YELLOW)):
        mesh.ball((FACE - radius, y, radius), radius, ball, sides=22, rings=14)
    return mesh


def _add_wall(model, name, y, colour, draw):
    model.add(name, parent="Open")
    for grade, look in enumerate(WALL_LOOKS):
        model.add(f"{name}/{look}", draw(colour, grade), parent=name)
    base, pane = plan(), plan()
    wall(base, (-HALF, y), (HALF, y), 1.2, colour)
    for x in (-WALL, -WALL / 3, WALL / 3, WALL):
        base.box((x, y, 2.1), (0.22, 0.22, 1.9), WHITE, bevel=0)
    pane.box((0, y, 2.1), (2 * WALL, 0.08, 1.8), PANE, bevel=0)
    model.add(f"{name}/Pane", pane, GLASS, model.add(f"{name}/Glass", base, parent=name))


def _back_wall(colour, grade):
    mesh = plan()
    wall(mesh, (-HALF, WALL), (HALF, WALL), 4.5, colour, cap=GOLD if grade == 2 else WHITE)
    on_wall(mesh, 0, FACE - LAYER, 0.45, (2 * FACE, 0.9), darker(colour, 0.16))
    for x in (-7, 0, 7):
        window(mesh, x, FACE, 2.65, 3.4 + 0.5 * grade)
    if grade:
        on_wall(mesh, 0, FACE - 2 * LAYER, 1.0, (2 * FACE, 0.24), WHITE)
        for x in (-3.5, 3.5):
            star(mesh, (x, FACE, 2.7), 0.75, YELLOW)
    if grade == 2:
        for left in (-FACE, 0):
            bunting(mesh, (left, FACE - 0.35, 4.25), (left + FACE, FACE - 0.35, 4.25), 0.45, 11, 0.75)
    return mesh


def _front_wall(colour, grade):
    mesh = plan()
    wall(mesh, (-HALF, -WALL), (HALF, -WALL), 1.3, colour, cap=GOLD if grade == 2 else WHITE)
    if grade:
        on_wall(mesh, 0, -HALF - LAYER, 0.55, (2 * HALF, 0.24), WHITE)
    return mesh


def _grime(side, floor, seed):
    mesh, dice = plan(side), Random(seed)
    for x, y in ((-6, 1.5), (-3.6, -6.5), (3.5, 2), (3.6, -8), (-8, -8), (8.2, 1.8), (-2.5, 2.6)):
        stain(mesh, x, y, dice.uniform(0.5, 1.1), mix(floor, "#8A6A4A", 0.4), dice, 4 * LAYER)
    return mesh


def _backdrop(colour):
    mesh, y = plan(), HALF + 0.1
    on_wall(mesh, 0, y, 4, (2 * HALF, 8), lighter(colour, 0.45))
    on_wall(mesh, 0, y - LAYER, 6.2, (2 * HALF, 0.5), WHITE)
    return mesh
