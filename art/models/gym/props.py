"""The gym's furniture and litter, in world units."""

from random import Random

from kit import GLASS, Material, Mesh, Model
from kit.palette import BLUE, BROWN, GREEN, GREY, NAVY, ORANGE, PINK, RED, SKY, STEEL, TEAL, WHITE, YELLOW, darker
from rooms.furniture import UPRIGHT, plant

from .building import FLOOR, PANE, save_single
from .sites import stain

PROP = Material("prop", outline=0.024)
NOTE = "#35BF4E"


def build():
    for name, mesh in (("desk", _desk()), ("sofa", _sofa()), ("plant", _plant()), ("water_cooler", _water_cooler()),
                       ("suitcase", _suitcase())):
        save_single(name, mesh, PROP)
    save_single("note", _note(), Material("note", cast_shadow=False))
    save_single("dirt", _dirt(), FLOOR)
    _door()
    _garbage_can()


def _desk():
    """Customers stand in front of it."""
    mesh = Mesh()
    mesh.box((0, 0, 0.85), (6.6, 2, 1.7), TEAL, bevel=0.3)
    mesh.box((0, 0, 1.8), (7, 2.4, 0.3), WHITE, bevel=0.13)
    mesh.box((0, -1, 0.9), (5.8, 0.1, 0.34), YELLOW, steps=1)
    mesh.box((2.2, -0.1, 2.55), (1.4, 0.18, 0.95), NAVY, (14, 0, 0), steps=1)
    mesh.box((2.2, 0, 2.05), (0.6, 0.5, 0.22), NAVY, steps=1)
    mesh.loft([(0, 0.36), (0.08, 0.36, YELLOW), (0.1, 0.3), (0.3, 0.22), (0.38, 0.05), (0.48, 0)], NAVY, (-2.5, -0.4, 1.95), sides=10)
    for number, colour in enumerate((PINK, YELLOW)):
        mesh.box((-1.2, 0.3, 1.99 + 0.08 * number), (0.9, 0.5, 0.07), colour, (0, 0, 22 * number), bevel=0)
    return mesh


def _sofa():
    mesh = Mesh()
    mesh.box((0, 0.85, 1.3), (5.4, 0.7, 2), YELLOW, bevel=0.3)
    for _ in mesh.both_sides():
        mesh.box((1.2, -0.2, 0.65), (2.4, 1.9, 1), YELLOW, bevel=0.3)
        mesh.box((2.65, 0, 0.85), (0.7, 2.4, 1.6), ORANGE, bevel=0.3)
    mesh.box((-1.6, 0.25, 1.55), (1.1, 0.35, 1), TEAL, (-20, 12, 0), bevel=0.16, steps=1)
    return mesh


def _plant():
    mesh = Mesh(0.6)
    with mesh.at(scale=2.6):
        plant(mesh, ORANGE)
    return mesh


def _water_cooler():
    mesh = Mesh()
    mesh.box((0, 0, 1.1), (1.2, 1.15, 2.2), WHITE, bevel=0.18, steps=1)
    mesh.box((0, -0.55, 1.45), (0.8, 0.1, 0.75), GREY, steps=1)
    mesh.rod((0, 0, 2.2), (0, 0, 3.6), 0.52, "#62CCFF", bevel=0.26)
    for x, colour in ((0.2, RED), (-0.2, BLUE)):
        mesh.box((x, -0.66, 1.62), (0.16, 0.16, 0.22), colour, bevel=0)
    return mesh


def _note():
    mesh = Mesh()
    mesh.box((0, 0, 0), (1.5, 0.85, 0.26), NOTE, bevel=0)
    mesh.slab((0, 0, 0.136), (1.28, 0.63, 0), 0, "#86EE6E")
    mesh.disc((0, 0, 0.142), 0.23, darker(NOTE, 0.12), sides=8)
    for y, turn in ((-0.43, UPRIGHT), (0.43, (-90, 0, 0))):
        mesh.slab((0, y, -0.1), (1.5, 0.06, 0), 0, darker(NOTE, 0.4), turn)
    return mesh


def _suitcase():
    mesh = Mesh()
    mesh.box((0, 0, 0.35), (2.5, 1.8, 0.7), BROWN, bevel=0.16, steps=1)
    with mesh.at((0, 0.9, 0.65), (-18, 0, 0)):
        mesh.box((0, 0.1, 0.85), (2.5, 0.3, 1.8), BROWN, bevel=0.13, steps=1)
        mesh.slab((0, -0.06, 0.85), (2.1, 1.4, 0), 0.1, RED, UPRIGHT, steps=1)
    for _ in mesh.both_sides():
        mesh.box((0.75, -0.9, 0.5), (0.3, 0.1, 0.32), YELLOW, bevel=0)
    for x, y, z, turn in ((-0.56, -0.38, 0.75, 0), (0.56, -0.38, 0.75, 0), (-0.56, 0.32, 0.75, 0), (0.56, 0.32, 0.75, 0),
                          (-0.3, 0, 0.95, 14), (0.4, 0.1, 1.12, -20)):
        mesh.merge(_note(), (x, y, z), (0, 0, turn), 0.72)
    return mesh


def _dirt():
    mesh, dice = Mesh(), Random(5)
    for number, (x, y, radius) in enumerate(((-1.7, -1.7, 0.85), (1.6, -1.9, 0.65), (1.9, 0.6, 0.6), (-2, 0.9, 0.5), (0.1, -2.5, 0.55))):
        stain(mesh, x, y, radius, ("#B79552", SKY)[number % 2], dice, 0.08)
        stain(mesh, x - 0.1, y, radius * 0.45, ("#9C7A3C", PANE)[number % 2], dice, 0.09)
    for x, y in ((-0.8, -2.3), (2.1, -0.7), (-2.1, -0.4)):
        mesh.ball((x, y, 0.24), 0.25, WHITE, (dice.uniform(0, 90), 30, 0), sides=4, rings=3)
    mesh.loft([(0, 0), (0, 0.18), (0.55, 0.18, BLUE), (0.75, 0.08), (0.75, 0)], SKY, (0.7, -2.1, 0.26), (90, 0, 60), sides=6)
    return mesh


def _door():
    model = Model("models/gym/door")
    for name, side in (("Left", 1), ("Right", -1)):
        frame, pane = Mesh(), Mesh()
        with frame.at(scale=(side, 1, 1)):
            for x in (0.14, 3.86):
                frame.box((x, 0, 1.5), (0.26, 0.24, 3), WHITE, steps=1)
            for z in (0.14, 2.9):
                frame.box((2, 0, z), (3.6, 0.22, 0.24), WHITE, bevel=0)
            frame.box((0.6, 0, 1.5), (0.16, 0.4, 1), YELLOW, steps=1)
        pane.box((2 * side, 0, 1.5), (3.6, 0.06, 2.6), SKY, bevel=0)
        model.add(f"{name}/Pane", pane, GLASS, model.add(name, frame))
    model.save()


def _garbage_can():
    can, lid = Mesh(), Mesh()
    can.loft([(0, 0.66), (0.8, 0.75, WHITE), (1.1, 0.78, GREEN), (1.75, 0.86), (1.75, 0.72, NAVY), (0.9, 0.6), (0.9, 0)], GREEN, sides=14)
    lid.loft([(0, 0), (0, 0.92), (0.16, 0.92), (0.34, 0.55), (0.38, 0)], darker(GREEN, 0.15), (0, -0.85, 0), sides=14)
    lid.box((0, -0.85, 0.45), (0.6, 0.18, 0.18), STEEL, steps=1)
    model = Model("models/gym/garbage_can")
    model.add("Can", can, PROP)
    model.add("Lid", lid, PROP, at=(0, 0.85, 1.75))
    model.save()
