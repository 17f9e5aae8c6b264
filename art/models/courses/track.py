"""The running track. Its pieces meet where `RunRaceManager` lays them."""

import random

from kit.palette import BLUE, PURPLE, RED, TEAL, WHITE, YELLOW
from rooms.furniture import PARTY

from .scenery import HALF_WIDTH, HORIZON, LANE, chequers, finish_arch, pennants, piece, stand, strip, striped, tree

TARTAN = ("#F2735A", "#EA674F")
LAWN = ("#7BDB5C", "#63CB50")
SPACING, END_DIST = 49.1, 26.77
FINISH = -2.18
PAINT = 0.03


def lanes(ground, near, far):
    count = 2 * max(1, round((far - near) / 12))
    striped(ground, -HALF_WIDTH, HALF_WIDTH, near, far, 0, TARTAN, count)
    strip(ground, -0.11, 0.11, near, far, PAINT, WHITE)
    for _ in ground.both_sides():
        strip(ground, LANE - 0.11, LANE + 0.11, near, far, PAINT, WHITE)
        striped(ground, HALF_WIDTH, HALF_WIDTH + 0.6, near, far, 0, (WHITE, BLUE), 2 * count)
        striped(ground, HALF_WIDTH + 0.6, HORIZON, near, far, 0, LAWN, count)


def chevron(ground, x, y, colour):
    with ground.at((x, y, PAINT)):
        for _ in ground.both_sides():
            ground.prism([(0, 0), (1.1, -1.2), (1.1, -0.3), (0, 0.9)], 0, colour)


def stretch(made):
    """One segment's worth of track, about the origin."""
    dice = random.Random(7)
    lanes(made.ground, -SPACING / 2, SPACING / 2)
    pennants(made.props, 20, HALF_WIDTH + 1, WHITE)
    for lane in (-1.5, 1.5):
        for y in (-SPACING / 4, SPACING / 4):
            chevron(made.ground, lane * LANE, y, YELLOW)
    for side in made.props.both_sides():
        stand(made.props, (HALF_WIDTH + 3.4, -2, 0), -90, 24, TEAL if side > 0 else PURPLE, dice, gaze=60)
        for board in range(6):
            made.props.box((HALF_WIDTH + 1.5, SPACING * (board - 2.5) / 6, 0.7), (0.3, 7, 1.4), PARTY[board % len(PARTY)], bevel=0)
        tree(made.props, (HALF_WIDTH + 6, 18, 0), 1.2)
        tree(made.props, (HALF_WIDTH + 16, -8, 0), 1.6)


def build():
    with piece("track_start") as made:
        lanes(made.ground, -36, 0)
        strip(made.ground, -HALF_WIDTH, HALF_WIDTH, 1.8, 2.5, 2 * PAINT, WHITE)
        for lane in (-1.5, -0.5, 0.5, 1.5):
            for foot, y in ((-0.5, -1.7), (0.5, -2.3)):
                made.props.box((lane * LANE + foot, y, 0.15), (0.7, 0.9, 0.4), BLUE, (-30, 0, 0), steps=1)
        made.lane_anchors("Start", 0)

    with piece("track_segment") as made:
        stretch(made)

    with piece("track_end") as made:
        run_out = 1.5 * SPACING - END_DIST
        with made.moved(SPACING - END_DIST):
            stretch(made)
        lanes(made.ground, run_out, run_out + 24)
        strip(made.ground, -HORIZON, HORIZON, run_out + 24, 2 * HORIZON, 0, LAWN[0])
        for x in (-12, 0, 12):
            stand(made.props, (x, run_out + 27, 0), 0, 12, (BLUE, PURPLE)[x != 0], random.Random(x))
            tree(made.props, (1.3 * x, run_out + 40, 0), 1.5)
        chequers(made.ground, (0, FINISH, 2 * PAINT), 16, 3, LANE / 4)
        finish_arch(made.props, FINISH, RED)
        made.anchor("FinishLine", 0, FINISH + 1)
        made.lane_anchors("End", FINISH)
