"""The look of places that have not been bought yet."""

from math import cos, sin, tau
from random import Random

from kit.palette import ORANGE, SLATE, WHITE, WOOD, YELLOW, darker

from .building import LAYER, carton, tiles

DUST = ("#B9B4CC", "#B1ACC6")


def stain(mesh, x, y, radius, colour, dice, height=2 * LAYER):
    """A round-lobed blot."""
    lobes, twist = dice.choice((3, 4)), dice.uniform(0, tau)
    angles = [tau * i / 14 for i in range(14)]
    reach = [radius * (1 + 0.2 * sin(lobes * angle + twist)) for angle in angles]
    mesh.prism([(1.2 * r * cos(angle), 0.85 * r * sin(angle)) for r, angle in zip(reach, angles)], 0, colour, (x, y, height))


def barrier(mesh, start, end, height=1.3):
    """A striped rail on posts, along x or y."""
    (x0, y0), (x1, y1) = start, end
    length = abs(x1 - x0) + abs(y1 - y0)
    stripes, posts = round(length / 1.25), max(1, round(length / 7))
    with mesh.at(((x0 + x1) / 2, (y0 + y1) / 2, 0), (0, 0, 90 * (x0 == x1))):
        rows = [(length * (i / stripes - 0.5), 0.17, 0.3, 0, (YELLOW, SLATE)[i % 2]) for i in range(stripes + 1)]
        with mesh.at((0, 0, height - 0.3), (90, 0, 90)):
            mesh.loft(rows, YELLOW, sides=4)
        for number in range(posts + 1):
            mesh.box(((length - 0.4) * (number / posts - 0.5), 0, height / 2), (0.45, 0.45, height + 0.2), WHITE, bevel=0)


def cone(mesh, x, y):
    mesh.box((x, y, 0.07), (1.1, 1.1, 0.14), ORANGE, (0, 0, 20), bevel=0)
    mesh.loft([(0.1, 0.42), (0.55, 0.3, WHITE), (0.9, 0.21, ORANGE), (1.4, 0.08), (1.44, 0)], ORANGE, (x, y, 0), sides=8)


def building_site(floor, clutter, width, depth, seed):
    """A dusty floor with builders' things on it, fenced in."""
    dice = Random(seed)
    x, y = width / 2, depth / 2
    tiles(floor, -x, x, -y, y, DUST, 3.5)
    corners = [(-x + 0.3, -y + 0.3), (x - 0.3, -y + 0.3), (x - 0.3, y - 0.3), (-x + 0.3, y - 0.3)]
    for start, end in zip(corners, corners[1:] + corners[:1]):
        barrier(clutter, start, end)
    spots = [(across * x * dice.uniform(0.4, 0.6), along * y * dice.uniform(0.4, 0.6)) for across in (-1, 1) for along in (-1, 1)]
    dice.shuffle(spots)
    for spot in spots:
        stain(floor, -spot[0] * 0.6, spot[1] * 0.7, dice.uniform(0.8, 1.4), darker(DUST[0], 0.12), dice)
    with clutter.at((*spots[0], 0)):
        carton(clutter, (-1, 0, 0), 2.2, 12)
        carton(clutter, (1.2, 0.2, 0), 1.8, -15)
        carton(clutter, (-0.7, 0, 1.76), 1.5, 35)
    carton(clutter, (*spots[1], 0), 2, 25)
    cone(clutter, *spots[2])
    cone(clutter, spots[2][0] + 1.4, spots[2][1] - 0.9)
    for number in range(3):
        clutter.box((*spots[3], 0.12 + 0.24 * number), (4, 0.8, 0.22), darker(WOOD, 0.08 * number), (0, 0, 25 * number - 20), bevel=0)
