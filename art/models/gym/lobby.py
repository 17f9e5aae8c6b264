"""The lobby, the corridor that leads from it, and the storehouse and office in its corners."""

from kit import OUTLINED, Model
from kit.palette import BLUE, GREY, INK, MINT, NAVY, ORANGE, RED, SKY, STEEL, TEAL, WHITE, WOOD, YELLOW, darker, lighter
from rooms.furniture import plant

from .building import FLOOR, LAYER, border, carton, emblem, patch, plan, post, save_single, tiles, wall
from .sites import barrier, building_site, cone

TILES = ("#FFF0D0", "#FDE5BA")
CARPET = "#FF5F62"
HALF_WIDTH, DEPTH = 26, 28
ANNEX = (12, 11)


def build():
    _lobby()
    _hall()
    _end_wall()
    _annex("storehouse", "Open", "Locked", *_storehouse())
    _annex("office", "New", "Old", *_office())


def _lobby():
    floor, walls = plan(), plan()
    tiles(floor, -HALF_WIDTH, HALF_WIDTH, -DEPTH, -11, TILES, 2.15)
    tiles(floor, -14, 14, -11, 0, TILES, 2.3)  # The annexes bring their own floors.
    floor.slab((0, -24, 2 * LAYER), (4.5, 26.4, 0), 0.6, YELLOW)
    floor.slab((0, -24, 3 * LAYER), (4, 25.9, 0), 0.4, CARPET)
    for _ in floor.both_sides():
        with floor.at((12.5, -19.5, LAYER), scale=(1.5, 1.5, 1)):
            emblem(floor, lighter(ORANGE, 0.4), lighter(ORANGE, 0.58))
    for _ in walls.both_sides():
        wall(walls, (HALF_WIDTH, -DEPTH - 0.4), (HALF_WIDTH, 0), 4, ORANGE, 0.8)
        wall(walls, (4.5, -DEPTH), (HALF_WIDTH, -DEPTH), 1.3, ORANGE, 0.8)
        wall(walls, (5, 0), (HALF_WIDTH, 0), 1.32, ORANGE, 0.8)
        post(walls, 4.55, -DEPTH, 3.4, ORANGE)
        post(walls, 5.4, 0, 1.9, ORANGE)
    model = Model("models/gym/lobby")
    model.add("Floor", floor, FLOOR)
    model.add("Walls", walls)
    model.save()


def _hall():
    mesh = plan()
    tiles(mesh, -5, 5, -10.5, 10.5, TILES, 2.6)
    patch(mesh, -1.9, 1.9, -10.5, 10.5, WHITE, LAYER)
    patch(mesh, -1.65, 1.65, -10.5, 10.5, MINT, 2 * LAYER)
    for y in (-7, 0, 7):
        mesh.prism([(0, 0.1), (0.9, -0.7), (0.9, 0), (0, 0.8), (-0.9, 0), (-0.9, -0.7)], 0, lighter(MINT, 0.6), (0, y, 3 * LAYER))
    save_single("hall", mesh, FLOOR)


def _end_wall():
    mesh = plan()
    barrier(mesh, (-5, 0), (5, 0), 2.2)
    barrier(mesh, (-5, 0.01), (5, 0.01), 1.2)
    cone(mesh, -2.6, 1)
    cone(mesh, 3, 1)
    save_single("end_wall", mesh)


def _annex(name, bought, unbought, floor, furniture):
    model = Model(f"models/gym/{name}")
    model.add(bought, floor, FLOOR)
    model.add("Furniture", furniture, OUTLINED, bought)
    ground, clutter = plan(), plan()
    building_site(ground, clutter, *ANNEX, name)
    model.add(unbought, ground, FLOOR)
    model.add("Clutter", clutter, parent=unbought)
    model.save()


def _annex_walls(mesh, colour):
    """On the east and the south, with the doorway."""
    wall(mesh, (5.7, -5.5), (5.7, 5.1), 1.5, colour)
    wall(mesh, (-5.6, -5.2), (-2, -5.2), 1.5, colour)
    wall(mesh, (5, -5.2), (5.4, -5.2), 1.5, colour)


def _storehouse():
    floor, walls = plan(), plan()
    tiles(floor, -6, 6, -5.5, 5.5, (STEEL, darker(STEEL, 0.06)), 2.8)
    border(floor, 5, 4.5, 0.22, YELLOW)
    _annex_walls(walls, BLUE)
    carton(walls, (-4.7, -4.1, 0), 1.4, 10)
    return floor, walls


def _office():
    floor, room = plan(), plan(detail=0.6)
    for plank in range(11):
        patch(floor, -6, 6, plank - 5.5, plank - 4.5, lighter(WOOD, (0.1, 0.2, 0.04)[plank % 3]))
    with floor.at((-3.2, 3.2, LAYER), scale=(0.7, 0.7, 1)):
        emblem(floor, WHITE, TEAL)
    with room.at(scale=(-1, 1, 1)):
        _annex_walls(room, TEAL)
    room.box((1.6, 2, 1.75), (4.8, 2, 0.28), WHITE, steps=1)
    for x in (-0.1, 3.3):
        room.box((x, 2, 0.8), (1.1, 1.7, 1.6), NAVY, bevel=0.1, steps=1)
    room.box((1.6, 2.3, 2.65), (1.8, 0.16, 1.2), INK, (-12, 0, 0), steps=1)
    room.slab((1.6, 2.2, 2.66), (1.55, 0.95, 0), 0, SKY, (78, 0, 0))
    room.box((1.6, 1.5, 1.93), (1.4, 0.45, 0.08), GREY, bevel=0)
    room.box((1.6, 3.8, 1.1), (1.6, 1.4, 0.4), RED, steps=1)
    room.box((1.6, 4.5, 2.1), (1.6, 0.4, 2), RED, bevel=0.18, steps=1)
    room.rod((1.6, 3.8, 0), (1.6, 3.8, 1), 0.2, GREY, steps=0)
    with room.at((4.7, 4.1, 0), scale=2):
        plant(room, YELLOW)
    return floor, room
