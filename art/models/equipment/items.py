"""Towels and bottles, which lie on shelves and are carried about."""

from functools import partial

from kit import METRE, Material, Mesh, Model, place
from kit.palette import BLUE, PINK, SKY, WHITE, YELLOW
from people.clips import ALL as CLIPS
from people.motions import resting
from people.pose import HIDDEN, fist, solve
from people.rig import TOWEL_ANCHOR

MATERIAL = Material("item", outline=0.02)
TOWELS = ((WHITE, BLUE), ("#6FD0FF", WHITE), (PINK, YELLOW))  # cloth and stripe


def build():
    _bottle()
    _folded_towels()
    _worn_towels()


def _bottle():
    mesh = Mesh()
    height = resting.BOTTLE_HEIGHT
    rows = [(0, 0), (0, 0.088), (0.1, 0.095, WHITE), (0.19, 0.095, SKY), (0.26, 0.09), (0.33, 0.045, BLUE), (height, 0.048), (height, 0)]
    mesh.loft(rows, SKY, sides=8)
    model = Model("models/items/bottle", METRE)
    model.add("Bottle", mesh, MATERIAL)
    model.save()


def _folded_towels():
    model = Model("models/items/towel_folded", METRE)
    for number, (cloth, stripe) in enumerate(TOWELS):
        mesh = Mesh()
        mesh.box((0, 0, 0.07), (0.56, 0.42, 0.14), cloth, bevel=0.05, steps=1)
        with mesh.no_outline():
            mesh.slab((0.14, 0, 0.143), (0.07, 0.32, 0), 0, stripe)
        model.add(f"Folded{number}", mesh, MATERIAL)
    model.save()


def _worn_towels():
    """A towel hangs round the neck until it is used. Then the game moves it to its owner's feet, from where its clip follows the hand."""
    model = Model("models/items/towel_worn", METRE)
    model.add("Hook")  # The game counts the looks from the second child.
    for number, colours in enumerate(TOWELS):
        look = model.add(f"Look{number}")
        model.add(f"Draped{number}", _draped(*colours), MATERIAL, look)
        model.add(f"Held{number}", _held(*colours), MATERIAL, look)

    def both_forms(draped, held):
        return {f"{form}{number}": matrix for number in range(len(TOWELS)) for form, matrix in (("Draped", draped), ("Held", held))}

    def in_hand(t, motion):
        hand = fist(solve(motion(t)), -1).translation
        return both_forms(place(hand, scale=HIDDEN), place(hand))

    model.add_clip("worn", 1, lambda _: both_forms(place(), place(scale=HIDDEN)), 1)
    for name in ("wipe", "wipe_seated"):
        model.add_clip(name, CLIPS[name].seconds, partial(in_hand, motion=CLIPS[name].motion), CLIPS[name].keys)
    model.save()


def _draped(cloth, stripe):
    mesh = Mesh(crease=180)
    with mesh.at(-TOWEL_ANCHOR):
        loop = [(0.14, -0.15, 1.37), (0.17, -0.02, 1.42), (0.1, 0.12, 1.43)]
        mesh.tube(loop + [(-x, y, z) for x, y, z in reversed(loop)], 0.048, cloth, sides=6)
        for _ in mesh.both_sides():
            rows = [(1.26, 0, 0, -0.255), (1.26, 0.056, 0.024, -0.255), (1.28, 0.056, 0.024, -0.245, stripe),
                    (1.3, 0.055, 0.024, -0.235, cloth), (1.35, 0.052, 0.032, -0.19), (1.41, 0.04, 0.04, -0.11)]
            mesh.loft(rows, cloth, (0.145, 0, 0), sides=6)
    return mesh


def _held(cloth, stripe):
    """Wide enough to cover the fist wherever growing shoulders have moved it."""
    mesh = Mesh(crease=180)
    rows = [(-0.36, 0), (-0.36, 0.19, 0.03), (-0.3, 0.19, 0.03, 0, stripe), (-0.24, 0.185, 0.035, 0, cloth), (-0.08, 0.17, 0.07),
            (0.04, 0.2, 0.11), (0.12, 0.13, 0.08), (0.14, 0)]
    mesh.loft(rows, cloth, (-0.1, -0.02, 0), sides=10)
    return mesh
