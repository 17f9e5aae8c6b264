"""Equipment with works: the bike, the treadmill and the butterfly machine."""

from functools import partial

from kit import Mesh, Vector, place
from kit.palette import INK, NAVY, SLATE, STEEL, WHITE, YELLOW, lighter
from people.motions import exercises
from people.motions.exercises import BENCH_HEIGHT, BUTTERFLY_PIVOT, BUTTERFLY_REACH, CRANK, CRANK_LENGTH, HANDLEBAR, PEDAL_SPACING, SADDLE
from people.motions.timing import repetition

from .machine import Machine, Part
from .parts import block, is_light, mat, star

SCREEN = "#B9FFEF"
FLYWHEEL = Vector((0, -0.62, 0.42))


def bike(finish, detail):
    frame = Mesh(detail)
    mat(frame, (0, -0.2), 1.5, 2.0, finish.mat)
    _bike_frame(frame, finish)
    _handlebar(frame, finish)
    block(frame, SADDLE + Vector((0, 0.05, -0.04)), (0.36, 0.3, 0.11), finish.padding, bevel=0.05)
    parts = {"Flywheel": Part(_flywheel(finish, detail), lambda t: place(FLYWHEEL, (720 * t, 0, 0))),
             "Cranks": Part(_cranks(finish, detail), lambda t: place(CRANK, (360 * t, 0, 0)))}
    for name, side in (("LeftPedal", 1), ("RightPedal", -1)):
        pedal = Mesh(detail)
        block(pedal, (0, 0, 0), (0.2, 0.17, 0.045), INK, bevel=0 if is_light(pedal) else None)
        parts[name] = Part(pedal, partial(lambda t, side: place(exercises.pedal(t, side)), side=side))
    return Machine("cycle", frame, parts)


def _bike_frame(frame, finish):
    stem = Vector((0, -0.53, 0.86))
    frame.tube([(0, 0.5, 0.08), (0, 0.02, 0.33), CRANK, (0, -0.22, 0.62), stem], 0.06, finish.frame, sides=10, bend=0.12, steps=2)
    frame.rod((0, 0, 0.3), SADDLE.lerp(Vector((0, 0, 0.3)), 0.3), 0.058, finish.frame, steps=0)
    frame.rod((0, 0, 0.3), SADDLE - Vector((0, 0, 0.05)), 0.035, STEEL, sides=8, steps=0)
    frame.rod(stem - Vector((0, 0.01, 0.07)), HANDLEBAR, 0.055, finish.frame, steps=0)
    frame.rod(CRANK - Vector((0.075, 0, 0)), CRANK + Vector((0.075, 0, 0)), 0.14, finish.accent, sides=18, steps=1)
    for _ in frame.both_sides():
        frame.tube([stem, (0.1, -0.55, 0.76), (0.1, *FLYWHEEL.yz), (0.14, -0.82, 0.08)], 0.04, finish.frame)
    for y in (0.5, -0.82):
        frame.rod((-0.42, y, 0.075), (0.42, y, 0.075), 0.058, finish.frame, steps=0)
        for _ in frame.both_sides():
            frame.rod((0.34, y, 0.085), (0.48, y, 0.085), 0.075, finish.accent, steps=0 if is_light(frame) else 2)
    if finish.grade == 3:
        for _ in frame.both_sides():
            for feather in range(4):
                with frame.at((0.08, 0.36, 0.3), (-18, 38 + 15 * feather, 0)):
                    frame.ball((0, 0, 0.44 - 0.06 * feather), (0.09, 0.035, 0.46 - 0.06 * feather), WHITE, sides=8, taper=-0.35)


def _handlebar(frame, finish):
    reach = 0.46 if is_light(frame) else 0.66  # A giant's hands are far apart.
    with frame.at(HANDLEBAR):
        frame.rod((-reach, 0, 0), (reach, 0, 0), 0.034, STEEL, sides=10, steps=0)
        if not is_light(frame):
            for _ in frame.both_sides():
                frame.rod((0.2, 0, 0), (reach, 0, 0), 0.046, finish.padding, steps=1)
                frame.ball((reach, 0, 0), 0.062, finish.accent)
        if finish.grade:
            with frame.at((0, -0.1, -0.02), (28, 0, 0)):
                block(frame, (0, 0, 0), (0.3, 0.2, 0.08), finish.accent)
                frame.slab((0, 0, 0.043), (0.21, 0.12, 0), 0.02, SCREEN, steps=1)
        if finish.grade == 3:
            star(frame, (0, -0.16, -0.2), 0.15, YELLOW)


def _flywheel(finish, detail):
    mesh = Mesh(detail)
    radius = 0.25 + 0.025 * finish.grade
    with mesh.at(turn=(0, 90, 0)):
        tyre = [(-0.03, radius - 0.07, NAVY), (-0.055, radius - 0.02), (0, radius + 0.01), (0.055, radius - 0.02)]
        mesh.loft([(-0.03, 0), *tyre, (0.03, radius - 0.07, finish.padding), (0.03, 0)], finish.padding, sides=24)
    with mesh.no_outline():
        for spoke in range(2 if is_light(mesh) else 3):
            mesh.box((0, 0, 0), (0.07, 0.05, 2 * radius - 0.15), WHITE, (spoke * (90 if is_light(mesh) else 60), 0, 0), steps=0)
    return mesh


def _cranks(finish, detail):
    mesh = Mesh(detail)
    for side in (1, -1):
        mesh.tube([(0, 0, 0), (side * 0.1, 0, 0), (side * 0.1, -side * CRANK_LENGTH, 0), (side * PEDAL_SPACING, -side * CRANK_LENGTH, 0)],
                  0.022, STEEL if finish.grade else SLATE, sides=6)
    return mesh


def treadmill(finish, detail):
    frame, belt = Mesh(detail), Mesh(detail)
    height, spacing = 0.2, 0.4
    block(frame, (0, 0, height / 2 - 0.01), (1.1, 2.0, height - 0.02), finish.frame)
    block(frame, (0, -0.8, 0.17), (1.14, 0.5, 0.3), finish.accent, bevel=0.09)
    block(frame, (0, 0.9, 0.13), (1.14, 0.24, 0.24), finish.accent)
    for _ in frame.both_sides():
        frame.rod((0.48, -0.85, 0.2), (0.48, -0.72, 0.95), 0.05, STEEL, steps=0)
        frame.rod((0.5, -0.75, 0.94), (0.56, -0.15, 0.9), 0.055, finish.padding, steps=1)
    with frame.at((0, -0.76, 0.97), (12, 0, 0)):
        block(frame, (0, 0, 0), (1.04, 0.32, 0.13), finish.accent)
        frame.slab((0, 0, 0.07), (0.36 + 0.16 * finish.grade, 0.18, 0), 0.03, SCREEN, steps=1)
    with frame.no_outline(), belt.no_outline():
        frame.slab((0, 0.1, height - 0.012), (0.8, 1.5, 0), 0, INK)
        for stripe in range(4):
            belt.slab((0, -0.75 + stripe * spacing, height - 0.004), (0.8, 0.06, 0), 0, lighter(INK))
    return Machine("treadmill", frame, {"Belt": Part(belt, lambda t: place((0, spacing * (t * 4 % 1), 0)))}, seat=(0, 0, height))


def butterfly(finish, detail):
    frame, stack = Mesh(detail), Mesh(detail)
    top = 2.08
    mat(frame, (0, 0.1), 1.8, 1.8, finish.mat)
    block(frame, (0, -0.02, BENCH_HEIGHT - 0.06), (0.52, 0.46, 0.13), finish.padding)
    block(frame, (0, 0.24, 0.86), (0.48, 0.13, 0.72), finish.padding)
    block(frame, (0, 0.2, 0.17), (0.14, 0.7, 0.34), finish.frame)
    block(frame, (0, 0.6, 0.08), (1.0, 0.36, 0.14), finish.accent)
    block(frame, (0, 0.6, top), (1.0, 0.18, 0.16), finish.accent)
    for _ in frame.both_sides():
        block(frame, (0.42, 0.6, top / 2), (0.11, 0.11, top), finish.frame)
        frame.rod((0.3, 0.6, top), (BUTTERFLY_PIVOT.x, -0.02, top), 0.045, finish.frame, steps=0)
    frame.rod((0, 0.6, 0.1), (0, 0.6, top), 0.02, STEEL, sides=6, steps=0)
    for plate in range(3 + finish.grade):
        stack.box((0, 0.6, 0.23 + 0.14 * plate), (0.62, 0.24, 0.115), finish.plates[plate % len(finish.plates)][1], steps=0)
    parts = {"Stack": Part(stack, lambda t: place((0, 0, 0.6 * repetition(t))))}
    for name, side in (("LeftArm", 1), ("RightArm", -1)):
        arm, x = Mesh(detail), side * BUTTERFLY_REACH
        arm.tube([(0, 0, top), (x, 0, top), (x, 0, 1.4)], 0.04, STEEL, bend=0.16, steps=2)
        arm.rod((x, 0, 1.0), (x, 0, 1.5), 0.065, finish.padding, steps=1)
        swing = partial(lambda t, side: place((side * BUTTERFLY_PIVOT.x, 0, 0), (0, 0, -side * exercises.butterfly_angle(t))), side=side)
        parts[name] = Part(arm, swing)
    return Machine("butterfly", frame, parts)
