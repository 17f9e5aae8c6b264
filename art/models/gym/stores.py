"""Whatever holds towels or bottles. Under its node "Slots", each has an anchor for every item, in the order that it fills."""

from kit import Mesh, Model
from kit.palette import BLUE, INK, RED, SKY, STEEL, TEAL, WHITE, WOOD, YELLOW, darker, lighter
from rooms.furniture import PARTY, UPRIGHT

from .props import PROP

TOWEL = (1.24, 0.96, 0.31)  # the room that one takes
BOTTLE = 0.58


def build():
    _store("towel_stand", _counter(WOOD, lighter(WOOD, 0.4)), _piles(3, 1, 4, 1.6))
    _store("drink_stand", _counter(BLUE, WHITE), _rows(6, 2, 1.6))
    _store("shelf", _pallet(BLUE), _rows(8, 3, 0.9))
    _store("towel_shelf", _pallet(TEAL), _piles(4, 2, 3, 0.9))
    _store("crate", _crate(), _rows(4, 3, 0.5))
    _store("towel_crate", _crate(), _piles(2, 2, 3, 0.5))
    _vending_machine()


def _grid(columns, rows, width, depth, height):
    return [(width * (column - (columns - 1) / 2), depth * ((rows - 1) / 2 - row), height)
            for row in range(rows) for column in range(columns)]


def _rows(columns, rows, height):
    return _grid(columns, rows, BOTTLE, BOTTLE, height)


def _piles(columns, rows, layers, height):
    return [slot for layer in range(layers) for slot in _grid(columns, rows, *TOWEL[:2], height + layer * TOWEL[2])]


def _store(name, mesh, slots):
    model = Model(f"models/gym/{name}")
    model.add("Shape", mesh, PROP)
    model.add("Slots")
    for number, slot in enumerate(slots):
        model.add(f"Slot{number:02}", parent="Slots", at=slot)
    model.save()


def _counter(body, top):
    mesh = Mesh()
    mesh.box((0, 0, 0.7), (4.3, 1.9, 1.4), body, bevel=0.18, steps=1)
    mesh.box((0, 0, 1.47), (4.6, 2.2, 0.26), top, bevel=0.1, steps=1)
    with mesh.no_outline():
        for x in (-1.02, 1.02):
            mesh.slab((x, -0.96, 0.7), (1.8, 0.9, 0), 0.15, darker(body, 0.14), UPRIGHT, steps=2)
            mesh.disc((x * 0.35, -0.97, 0.72), 0.12, YELLOW, UPRIGHT, sides=8)
    return mesh


def _pallet(colour):
    mesh = Mesh()
    mesh.box((0, 0, 0.77), (5.1, 2.2, 0.26), colour, bevel=0.1, steps=1)
    mesh.box((0, 1.05, 1.9), (5, 0.16, 0.4), darker(colour, 0.15), steps=1)
    for _ in mesh.both_sides():
        mesh.box((2.4, 1.0, 1.1), (0.28, 0.28, 2.2), STEEL, bevel=0)
        mesh.box((2.4, -0.9, 0.35), (0.28, 0.28, 0.7), STEEL, bevel=0)
    return mesh


def _crate():
    mesh = Mesh()
    mesh.box((0, 0, 0.25), (2.6, 2, 0.5), darker(WOOD), bevel=0)
    for edge in (1, -1):
        mesh.box((0, edge * 1.05, 0.45), (2.8, 0.16, 0.9), WOOD, steps=1)
        mesh.box((edge * 1.35, 0, 0.5), (0.18, 2.3, 1), YELLOW, steps=1)
    return mesh


def _vending_machine():
    mesh, front = Mesh(), -1.2
    mesh.box((0, 0, 2.75), (3.4, 2.4, 5.5), RED, bevel=0.3)
    with mesh.no_outline():
        mesh.slab((0, 0, 5.51), (2.6, 1.6, 0), 0.3, lighter(RED), steps=2)
        for x, z, size, colour in ((-0.4, 3.3, (2.1, 3.3), WHITE), (1.1, 3.7, (0.5, 1.4), INK), (-0.2, 0.85, (2.2, 0.7), INK)):
            mesh.slab((x, front - 0.01, z), (*size, 0), 0.15, colour, UPRIGHT, steps=2)
        mesh.slab((-0.4, front - 0.02, 3.3), (1.85, 3.05, 0), 0.1, SKY, UPRIGHT, steps=2)
        for number in range(9):
            x, z = -0.98 + 0.58 * (number % 3), 2.3 + 0.98 * (number // 3)
            mesh.slab((x, front - 0.03, z), (0.36, 0.6, 0), 0.1, PARTY[number % len(PARTY)], UPRIGHT, steps=1)
            mesh.slab((x, front - 0.03, z + 0.37), (0.16, 0.14, 0), 0, WHITE, UPRIGHT)
        for z in (3.3, 3.7, 4.1):
            mesh.disc((1.1, front - 0.02, z), 0.13, YELLOW, UPRIGHT, sides=8)
    model = Model("models/gym/vending")
    model.add("Shape", mesh, PROP)
    model.add("Screen", at=(-0.4, front - 0.1, 3.3))
    model.save()
