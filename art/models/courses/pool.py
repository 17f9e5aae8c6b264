"""The open-air pool. Its pieces meet where `SwimRaceManager` lays them."""

import random

from kit import Material, Mesh
from kit.palette import BLUE, BROWN, CREAM, GREEN, LIME, NAVY, ORANGE, PINK, RED, STEEL, TEAL, WHITE, YELLOW

from .scenery import HALF_WIDTH, HORIZON, LANE, chequers, finish_arch, pennants, piece, stand, strip, striped, tree

WATER = Material("water", cast_shadow=False, texture="textures/particles/paper")  # The prefab sets the real material.
SURFACE = -0.6
BOTTOM = -3.2
DECK_EDGE = HALF_WIDTH + 7
DECK = (CREAM, "#FFE2A8")
LAWN = ("#7BDB5C", "#6FD254")

START_DIST, SPACING, END_DIST = 17.79, 45, 39.61
START_WALL = 1
END_WALL = -8
SEGMENT_NEAR = START_WALL - START_DIST
BLOCK_HEIGHT = 0.6


def shore(ground, near, far, inner):
    """Deck from `inner` outwards, and then lawn."""
    count = 2 * max(1, round((far - near) / 9))
    for _ in ground.both_sides():
        striped(ground, inner, DECK_EDGE, near, far, 0, DECK, count)
        striped(ground, DECK_EDGE, HORIZON, near, far, 0, LAWN, 2)


def basin(made, near, far):
    ground, water = made.ground, Mesh()
    shore(ground, near, far, HALF_WIDTH + 0.8)
    strip(ground, -HALF_WIDTH, HALF_WIDTH, near, far, BOTTOM, "#6FD8FF")
    for _ in ground.both_sides():
        striped(ground, HALF_WIDTH, HALF_WIDTH + 0.8, near, far, 0, (WHITE, BLUE), 2 * max(1, round((far - near) / 4.5)))
        ground.add([(HALF_WIDTH, y, z) for y, z in ((near, BOTTOM), (near, 0), (far, 0), (far, BOTTOM))], [[0, 1, 2, 3]], "#B9EEFF")
        for lane in (0.5, 1.5):
            strip(ground, lane * LANE - 0.3, lane * LANE + 0.3, near, far, BOTTOM + 0.05, BLUE)

    floats = 2 * max(1, round((far - near) / 3))
    rows = [(near + (far - near) * i / floats, 0.2, (RED, WHITE)[i % 2]) for i in range(floats + 1)]
    for x in (-LANE, 0, LANE):
        ground.loft(rows, RED, (x, 0, SURFACE), (-90, 0, 0), sides=5)
    strip(water, -HALF_WIDTH, HALF_WIDTH, near, far, SURFACE, WHITE)
    made.add("Water", water, WATER)


def parasol(mesh, at, colour):
    """With a lounger in its shade."""
    with mesh.at(at):
        mesh.rod((0, 0, 0), (0, 0, 6), 0.1, STEEL, sides=4, steps=0)
        mesh.loft([(5.6, 0), (5.1, 2.5, WHITE), (5.6, 2.45, colour), (6.5, 1.2, WHITE), (6.9, 0)], colour, sides=10)
        mesh.box((-0.8, -1.6, 0.6), (1.7, 3, 0.35), colour, steps=1)
        mesh.box((-0.8, 0.4, 1.2), (1.7, 1.8, 0.35), WHITE, (42, 0, 0), steps=1)


def palm(mesh, at):
    with mesh.at(at):
        mesh.tube([(0, 0, 0), (-0.2, 0, 4), (-0.8, 0, 8), (-1.7, 0, 11)], [0.6, 0.45, 0.38, 0.3], BROWN, sides=5)
        for leaf in range(6):
            with mesh.at((-1.7, 0, 11), (0, 16, 60 * leaf + 15)):
                mesh.ball((2.1, 0, 0.2), (0.4, 0.95, 2.4), (GREEN, LIME)[leaf % 2], (0, 90, 0), sides=4, rings=4)


def build_start():
    with piece("pool_start") as made:
        shore(made.ground, -35, START_WALL - 0.8, 0)
        shore(made.ground, START_WALL - 0.8, START_WALL, HALF_WIDTH)
        strip(made.ground, -HALF_WIDTH, HALF_WIDTH, START_WALL - 0.8, START_WALL, 0, BLUE)
        for lane, colour in zip((-1.5, -0.5, 0.5, 1.5), (YELLOW, BLUE, RED, TEAL)):
            made.props.box((lane * LANE, 0, 0.2), (2, 1.6, 0.4), WHITE)
            made.props.box((lane * LANE, 0.1, BLOCK_HEIGHT - 0.15), (2.7, 2.2, 0.3), colour, bevel=0.14)
        made.lane_anchors("Start", 0, BLOCK_HEIGHT)
        made.lane_anchors("Splash", 13, SURFACE)


def build_segment():
    with piece("pool_segment") as made:
        basin(made, SEGMENT_NEAR, SEGMENT_NEAR + SPACING)
        pennants(made.props, 20, HALF_WIDTH + 1.4, WHITE)
        for side in made.props.both_sides():
            parasol(made.props, (HALF_WIDTH + 3.6, 5 * side - 4, 0), ORANGE if side > 0 else PINK)
            palm(made.props, (HALF_WIDTH + 4.5, 10 + 3 * side, 0))
            made.props.torus((HALF_WIDTH - 2, 11 * side, SURFACE + 0.1), 0.85, 0.36, YELLOW if side > 0 else PINK, sides=10, rings=5)
            tree(made.props, (DECK_EDGE + 5, -10 * side, 0), 1.3)


def build_end():
    with piece("pool_end") as made:
        basin(made, SEGMENT_NEAR + SPACING - END_DIST, END_WALL)
        shore(made.ground, END_WALL, 28, 0)
        strip(made.ground, -HORIZON, HORIZON, 28, 2 * HORIZON, 0, LAWN[0])
        made.ground.box((0, END_WALL + 0.45, BOTTOM / 2 - 0.02), (2 * HALF_WIDTH, 1, -BOTTOM), YELLOW, bevel=0)
        chequers(made.ground, (0, END_WALL + 0.7, 0.03), 24, 2, 0.7)
        for x, colour in ((-LANE / 2, BLUE), (LANE / 2, RED)):
            made.ground.disc((x, -3.5, 0.03), 1.9, WHITE, sides=24)
            made.ground.disc((x, -3.5, 0.06), 1.6, colour, sides=24)
        finish_arch(made.props, END_WALL + 1.5, RED)
        for x in (-10, 0, 10):
            stand(made.props, (x, 14, 0), 0, 10, (TEAL, NAVY)[x != 0], random.Random(x))
            palm(made.props, (1.6 * x + 1, 26, 0))
        made.anchor("FinishLine", 0, END_WALL - 2)
        made.lane_anchors("End", -3.5)


def build():
    build_start()
    build_segment()
    build_end()
