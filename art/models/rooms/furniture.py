"""What stands and hangs in the workout rooms, in metres. Things for a wall have it behind them, at y = 0."""

from math import cos, sin, tau

from equipment.parts import block, star
from kit.palette import BLUE, BROWN, GREEN, INK, LIME, NAVY, ORANGE, PINK, RED, SKY, STEEL, TEAL, WHITE, YELLOW, darker, lighter

UPRIGHT = (90, 0, 0)
PARTY = (RED, YELLOW, BLUE, LIME, PINK)


def window_frame(mesh):
    for _ in mesh.both_sides():
        block(mesh, (0.82, -0.04, 0), (0.11, 0.12, 1.34), WHITE)
    block(mesh, (0, -0.04, 0.63), (1.75, 0.12, 0.11), WHITE)
    block(mesh, (0, -0.09, -0.64), (1.9, 0.24, 0.1), WHITE)
    block(mesh, (0, -0.04, 0), (0.06, 0.07, 1.2), WHITE)


def window_view(mesh, sky, houses, sun):
    """Flat layers, each a little nearer than the last."""
    mesh.slab((0, -0.01, 0), (1.6, 1.2, 0), 0, sky, UPRIGHT)
    mesh.disc((-0.42, -0.016, 0.3), 0.17, sun, UPRIGHT)
    for number, height in enumerate((0.5, 0.72, 0.42, 0.6, 0.38)):
        mesh.slab((0.31 * (number - 2), -0.022, height / 2 - 0.6), (0.29, height, 0), 0, lighter(houses, 0.14 * (number % 2)), UPRIGHT)
    for x, z, radius in ((0.25, 0.3, 0.09), (0.39, 0.33, 0.12), (0.53, 0.3, 0.09)):
        mesh.disc((x, -0.028, z), radius, WHITE, UPRIGHT)
    for number in range(6):
        mesh.disc((0.25 * number - 0.62, -0.034 - 0.006 * (number % 2), -0.5), 0.15, (GREEN, LIME)[number % 2], UPRIGHT)


def bunting(mesh, start, end, sag, flags, size):
    """A string of pennants, seen from -y."""
    def along(t):
        return tuple(a + (b - a) * t - drop * 4 * t * (1 - t) for a, b, drop in zip(start, end, (0, 0, sag)))

    mesh.tube([along(i / 6) for i in range(7)], size * 0.05, WHITE, sides=3)
    for flag in range(flags):
        left, right = along((flag + 0.08) / flags), along((flag + 0.92) / flags)
        x, y, z = along((flag + 0.5) / flags)
        mesh.add([left, (x, y, z - size), right], [[0, 1, 2]], PARTY[flag % len(PARTY)])


def clock(mesh, colour):
    mesh.rod((0, 0, 0), (0, -0.07, 0), 0.27, colour, sides=28, steps=1)
    with mesh.no_outline():
        mesh.disc((0, -0.075, 0), 0.21, WHITE, UPRIGHT, sides=28)
        for x, z in ((0, 0.16), (0.1, -0.05)):
            mesh.rod((0, -0.085, 0), (x, -0.085, z), 0.014, INK, sides=4, steps=0)


def poster(mesh, colour):
    block(mesh, (0, -0.02, 0), (0.72, 0.05, 0.9), WHITE)
    with mesh.no_outline():
        mesh.slab((0, -0.05, 0), (0.6, 0.78, 0), 0.03, colour, UPRIGHT)
        star(mesh, (0, -0.03, 0.08), 0.24, YELLOW)
        mesh.slab((0, -0.056, -0.27), (0.42, 0.06, 0), 0.03, WHITE, UPRIGHT)


def plant(mesh, pot):
    mesh.loft([(0, 0), (0, 0.17), (0.34, 0.23), (0.34, 0.26), (0.42, 0.26), (0.42, 0.21, BROWN), (0.38, 0.2), (0.38, 0)], pot, sides=20)
    for leaf in range(9):
        with mesh.at((0, 0, 0.36), (0, (40, 18, 32)[leaf % 3], leaf * 137)):
            mesh.ball((0, 0, 0.44), (0.04, 0.14, 0.37), (GREEN, LIME, "#2FAF5A")[leaf % 3], sides=8, rings=8, taper=-0.2)


def kettlebell(mesh):
    mesh.ball((0, 0, 0.12), (0.14, 0.14, 0.13), TEAL, sides=20, rings=12)
    mesh.torus((0, 0, 0.27), 0.08, 0.024, NAVY, (90, 0, 15))


def towel_rack(mesh):
    mesh.rod((-0.45, -0.14, 0), (0.45, -0.14, 0), 0.028, STEEL, steps=0)
    for _ in mesh.both_sides():
        mesh.rod((0.42, 0, 0), (0.42, -0.17, 0), 0.04, STEEL, steps=1)
    for x, colour, length in ((-0.19, PINK, 0.58), (0.19, "#4A9BFF", 0.5)):
        block(mesh, (x, -0.15, 0.05 - length / 2), (0.32, 0.1, length), colour)
        mesh.box((x, -0.15, 0.17 - length), (0.325, 0.108, 0.06), WHITE, steps=1)


def wardrobe(mesh, colour):
    """Three lockers, with a sports bag and a cup on top."""
    mesh.box((0, 0, 0.93), (1.58, 0.5, 1.86), darker(colour), bevel=0.06)
    for x in (-0.5, 0, 0.5):
        block(mesh, (x, -0.25, 0.96), (0.44, 0.06, 1.64), colour)
        block(mesh, (x + 0.13, -0.3, 0.95), (0.05, 0.05, 0.2), YELLOW)
        with mesh.no_outline():
            mesh.slab((x, -0.286, 1.28), (0.16, 0.1, 0), 0.01, WHITE, UPRIGHT, steps=1)
            for slit in range(3):
                mesh.slab((x, -0.286, 1.48 + slit * 0.075), (0.26, 0.03, 0), 0, darker(colour, 0.35), UPRIGHT)
    mesh.rod((-0.55, 0, 2.02), (0.1, 0, 2.02), 0.17, RED, sides=18, bevel=0.08)
    mesh.torus((-0.22, 0, 2.12), 0.14, 0.02, WHITE, UPRIGHT, rings=4)
    mesh.loft([(0, 0.09), (0.05, 0.09), (0.06, 0.03), (0.13, 0.025), (0.2, 0.1), (0.33, 0.125), (0.33, 0)], YELLOW, (0.45, -0.05, 1.86))


def water_table(mesh, colour):
    mesh.rod((0, 0, 0.56), (0, 0, 0.65), 0.38, WHITE, sides=28)
    for leg in range(3):
        x, y = cos(tau * leg / 3), sin(tau * leg / 3)
        mesh.rod((0.3 * x, 0.3 * y, 0), (0.18 * x, 0.18 * y, 0.58), 0.042, colour, steps=0)
    for x, y, drink, cap in ((-0.14, 0.08, SKY, BLUE), (0.08, 0.16, SKY, BLUE), (0.04, -0.14, ORANGE, RED)):
        rows = [(0, 0.07), (0.08, 0.07, WHITE), (0.15, 0.07, drink), (0.2, 0.07), (0.26, 0.03, cap), (0.262, 0.04), (0.31, 0.04), (0.315, 0)]
        mesh.loft(rows, drink, (x, y, 0.65), sides=12)


SHELVES = ((0, -0.12, 0.3), (0, 0.1, 0.72))
SHELF_TILT = (14, 0, 0)


def dumbbell_stand(mesh):
    for _ in mesh.both_sides():
        block(mesh, (0.65, 0.05, 0.42), (0.09, 0.16, 0.84), NAVY, (-14, 0, 0))
        block(mesh, (0.65, 0, 0.04), (0.11, 0.66, 0.09), NAVY)
    for shelf in SHELVES:
        block(mesh, shelf, (1.3, 0.34, 0.06), NAVY, SHELF_TILT)


def dumbbell_row(mesh, radius, colour):
    """Four of them, as they lie on a shelf."""
    for place in range(4):
        with mesh.at((0.3 * place - 0.45, -0.02, radius + 0.03), SHELF_TILT):
            mesh.rod((0, -0.12, 0), (0, 0.12, 0), 0.03, STEEL, sides=6, steps=0)
            for end in (1, -1):
                mesh.rod((0, end * 0.09, 0), (0, end * 0.23, 0), radius, colour, sides=14, bevel=0.03, steps=1)
