"""Floors and walls. The building is drawn as a plan, in world units: x and y are the game's x and z, and the camera looks along +y."""

from kit import Material, Mesh, Model, place
from kit.palette import WHITE, YELLOW, darker, lighter
from rooms.furniture import UPRIGHT

FLOOR = Material("floor", cast_shadow=False)
PANE = "#C5F0FF"
LAYER = 0.008  # between flat things that lie on each other


def plan(side=1, **options):
    """A mesh to draw a plan on; a `side` of -1 mirrors it from east to west."""
    mesh = Mesh(**options)
    mesh.transform = place(turn=(0, 0, 180), scale=(side, 1, 1))
    return mesh


def save_single(name, mesh, *material):
    model = Model(f"models/gym/{name}")
    model.add("Shape", mesh, *material)
    model.save()


def patch(mesh, left, right, near, far, colour, height=0.0):
    mesh.prism([(left, near), (right, near), (right, far), (left, far)], 0, colour, (0, 0, height))


def tiles(mesh, left, right, near, far, colours, size=2.1):
    columns, rows = round((right - left) / size), round((far - near) / size)
    width, depth = (right - left) / columns, (far - near) / rows
    for column in range(columns):
        for row in range(rows):
            x, y = left + column * width, near + row * depth
            patch(mesh, x, x + width, y, y + depth, colours[(column + row) % 2])


def border(mesh, half_width, half_depth, width, colour, height=LAYER):
    for edge in (1, -1):
        mesh.slab((edge * half_width, 0, height), (width, 2 * half_depth + width, 0), 0, colour)
        mesh.slab((0, edge * half_depth, height), (2 * half_width - width, width, 0), 0, colour)


def wall(mesh, start, end, height, colour, thickness=0.6, cap=WHITE):
    """Along x or y, under a rounded cap. Caps of the two directions differ a little in height, so that corners do not flicker."""
    (x0, y0), (x1, y1) = start, end
    centre, size = ((x0 + x1) / 2, (y0 + y1) / 2), (abs(x1 - x0) or thickness, abs(y1 - y0) or thickness)
    mesh.box((*centre, height / 2 - 0.1), (*size, height - 0.2), colour, bevel=0)
    mesh.box((*centre, height - 0.15 + 0.02 * (x0 == x1)), (size[0] + 0.16, size[1] + 0.16, 0.3), cap, bevel=0.1, steps=1)


def post(mesh, x, y, height, colour):
    mesh.box((x, y, height / 2), (1.1, 1.1, height), colour, bevel=0.2, steps=1)
    mesh.ball((x, y, height + 0.42), 0.55, YELLOW, sides=10, rings=6)


def on_wall(mesh, x, y, z, size, colour, corner=0.0, tilt=0):
    """A flat mark on a wall that faces the camera."""
    mesh.slab((x, y, z), (*size, 0), corner, colour, (90, tilt, 0), steps=2)


def window(mesh, x, y, z, width=3.4, height=2.2):
    mesh.box((x, y, z), (width, 0.24, height), WHITE, bevel=0.1, steps=1)
    on_wall(mesh, x, y - 0.13, z, (width - 0.45, height - 0.45), PANE)
    for offset, thickness in ((-0.3, 0.34), (0.25, 0.14)):
        on_wall(mesh, x + offset, y - 0.14, z, (thickness, height * 0.66), WHITE, tilt=28)


def emblem(mesh, rim, field):
    """The gym's dumbbell in a circle five units across, flat on the floor."""
    mesh.disc((0, 0, 0), 2.5, rim, sides=32)
    mesh.disc((0, 0, LAYER), 2.25, field, sides=32)
    mesh.slab((0, 0, 2 * LAYER), (3.2, 0.3, 0), 0.12, WHITE, steps=2)
    for _ in mesh.both_sides():
        mesh.slab((0.8, 0, 2 * LAYER), (0.42, 1.6, 0), 0.16, WHITE, steps=2)
        mesh.slab((1.25, 0, 2 * LAYER), (0.36, 1.1, 0), 0.14, WHITE, steps=2)


def carton(mesh, at, size, turn=0, colour="#E0A868"):
    with mesh.at(at, (0, 0, turn)):
        mesh.box((0, 0, size * 0.4), (size, size, size * 0.8), colour, bevel=0.08, steps=1)
        mesh.slab((0, 0, size * 0.8 + LAYER), (size * 0.22, size - 0.14, 0), 0, lighter(colour, 0.55))
        mesh.slab((0, -size / 2 - LAYER, size * 0.4), (size * 0.45, size * 0.25, 0), 0, darker(colour, 0.2), UPRIGHT)
