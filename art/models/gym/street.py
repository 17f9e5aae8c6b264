"""What lies round the gym: pavement, road, lawn and trees, and the cars that drive past."""

from random import Random

from courses.scenery import tree
from kit import OUTLINED, Mesh, Model
from kit.palette import BLUE, GREEN, INK, LIME, NAVY, PINK, RED, SLATE, TEAL, WHITE, YELLOW

from .building import FLOOR, LAYER, patch, plan, save_single, tiles

REACH = 90
PAVEMENT, KERB, FAR_KERB = -28, -38, -54
LAWN = "#7FD862"
CAR_GLASS = "#8FE0FF"
CARS = ((YELLOW, 2.5), (RED, 2.0), (BLUE, 3.1), (TEAL, 2.5))  # paint, and the length of the cabin


def build():
    model = Model("models/gym/street")
    model.add("Ground", _ground(), FLOOR)
    model.add("Verge", _verge())
    _plant(model, _woods())
    model.save()
    garden = Model("models/gym/garden")
    _plant(garden, _garden())
    garden.save()
    for number, car in enumerate(CARS):
        save_single(f"car_{number}", _car(*car), OUTLINED)


def _ground():
    mesh = plan()
    patch(mesh, -REACH, REACH, PAVEMENT, 130, LAWN, -0.1)
    patch(mesh, -REACH, REACH, -90, FAR_KERB, LAWN, -0.1)
    tiles(mesh, -REACH, REACH, KERB, PAVEMENT, ("#E6E9F5", "#D9DDEE"), 3.3)
    patch(mesh, -REACH, REACH, FAR_KERB, KERB, SLATE, -0.02)
    for x in range(-REACH, REACH, 6):
        patch(mesh, x, x + 3.2, -46.2, -45.8, WHITE, LAYER)
    for y in (KERB, FAR_KERB):
        mesh.box((0, y, 0), (2 * REACH, 0.6, 0.2), WHITE, bevel=0)
    return mesh


def _verge():
    mesh, dice = plan(crease=180), Random(1)
    for _ in mesh.both_sides():
        for number in range(9):
            x = 7 + 2.3 * number
            mesh.ball((x, -29.5, 0.4), (1.35, 1, 1), (GREEN, "#62D35C")[number % 2], sides=8, rings=5)
            mesh.ball((x + dice.uniform(-0.5, 0.5), -29.9, 1.25), 0.18, dice.choice((WHITE, PINK, YELLOW)), sides=5, rings=3)
        for x in (14, 36):
            mesh.loft([(0, 0.4), (0.7, 0.3), (0.8, 0.14), (6, 0.12), (6.1, 0.45), (6.2, 0)], NAVY, (x, -37.1, 0), sides=6)
            mesh.ball((x, -37.1, 6.7), 0.7, "#FFF6C2", sides=8, rings=6)
    return mesh


def _woods():
    groups = {"Opposite": [(x, -59) for x in range(-42, 43, 7)]}
    for side, name in ((-1, "West"), (1, "East")):
        for part, near in enumerate(range(-24, 90, 30)):
            groups[f"{name}{part}"] = [(side * 31.5, near + 6 * i) for i in range(5)]
    return groups


def _garden():
    """Behind the last rooms, from where they end: it moves back as the gym grows."""
    rows = ((5, 0), (11, 3.2), (18, 0))  # distance, and shift to the side
    return {f"Behind{part}": [(x + 6.4 * i + shift, y) for i in range(3) for y, shift in rows] for part, x in enumerate((-27, -8, 11))}


def _plant(model, groups):
    """A node for each group of trees, so that those out of sight cost nothing."""
    dice = Random(2)
    for name, spots in groups.items():
        mesh = plan(crease=180)
        for x, y in spots:
            tree(mesh, (x + dice.uniform(-0.6, 0.6), y + dice.uniform(-1, 1), -0.1), dice.uniform(0.62, 0.8))
            mesh.ball((x + dice.uniform(-2, 2), y - 2.6, 0.1), (1, 0.9, 0.7), LIME, sides=6, rings=4)
        model.add(f"Trees{name}", mesh)


def _car(paint, cabin):
    mesh = Mesh()
    mesh.box((0, 0, 0.82), (2.1, 4.3, 0.92), paint, bevel=0.38)
    mesh.box((0, 0.35, 1.5), (1.8, cabin, 1), CAR_GLASS, bevel=0.34)
    mesh.box((0, 0.35, 1.97), (1.6, cabin - 0.4, 0.2), paint, steps=1)
    mesh.box((0, 0.4, 1.55), (1.84, 0.18, 0.8), paint, bevel=0)
    with mesh.no_outline():
        mesh.slab((0, 0.35, 2.08), (0.4, cabin - 0.55, 0), 0, WHITE)
    for _ in mesh.both_sides():
        mesh.ball((0.62, -2.05, 0.92), (0.24, 0.14, 0.2), WHITE, sides=6, rings=4)
        mesh.box((0.62, 2.1, 0.95), (0.4, 0.14, 0.2), PINK if paint == RED else RED, bevel=0)
        for y in (-1.3, 1.3):
            mesh.loft([(0, 0.5), (0.3, 0.5), (0.38, 0.38), (0.38, 0.24, WHITE), (0.42, 0)], INK, (0.76, y, 0.5), (0, 90, 0), sides=10)
    for y in (-2.12, 2.12):
        mesh.box((0, y, 0.5), (1.8, 0.26, 0.24), WHITE, bevel=0)
    return mesh
