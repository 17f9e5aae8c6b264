"""Equipment for free weights."""

from kit import Mesh, place
from kit.palette import STEEL, WHITE, YELLOW, lighter
from people.motions import exercises
from people.motions.exercises import BENCH_HEIGHT, INCLINE
from people.pose import fist, solve

from .machine import Machine, Part
from .parts import barbell, block, dumbbell, is_light, mat, star


def squat_rack(finish, detail):
    frame = Mesh(detail)
    bar = solve(exercises.unrack(0))["prop"]
    _, bar_y, bar_z = bar.translation
    x, y = (0.62 if is_light(frame) else 0.76), bar_y + 0.14
    top = ((1.62, 1.9, 1.9) if is_light(frame) else (1.62, 2.1, 2.2, 2.3))[finish.grade]
    mat(frame, (0, 0.1), 2.0, 1.7, finish.mat)
    for _ in frame.both_sides():
        block(frame, (x, y, top / 2), (0.115, 0.115, top - 0.04), finish.frame)
        block(frame, (x, y - 0.15, 0.075), (0.14, 0.85, 0.12), finish.frame)
        block(frame, (x, y, top), (0.17, 0.17, 0.14), finish.accent)
        block(frame, (x, bar_y + 0.03, bar_z - 0.062), (0.1, 0.26, 0.06), finish.accent)
        if not is_light(frame):
            block(frame, (x, bar_y - 0.075, bar_z - 0.02), (0.1, 0.05, 0.14), finish.accent)
            block(frame, (x, y - 0.56, 0.08), (0.17, 0.16, 0.14), finish.accent)
            frame.rod((x, y - 0.36, 0.1), (x, y, 0.55), 0.035, finish.frame, sides=8, steps=0)
            with frame.no_outline():
                for hole in range(int((top - 0.75) / 0.19)):
                    frame.disc((x, y - 0.06, 0.68 + hole * 0.19), 0.02, lighter(finish.accent), (90, 0, 0), sides=8)
    if finish.grade:
        frame.rod((-x, y, top), (x, y, top), 0.042, STEEL, steps=0)
    if finish.grade == 3:
        star(frame, (0, y - 0.03, top + 0.2), 0.26, YELLOW)
        for _ in frame.both_sides():
            star(frame, (0.42, y - 0.03, top + 0.12), 0.14, WHITE)
    weight = barbell(finish, detail, 0.74 if is_light(frame) else 0.86)
    return Machine("squat", frame, {"Barbell": Part(weight, lambda t: solve(exercises.squat(t))["prop"], bar)})


def bench_press(finish, detail):
    frame = Mesh(detail)
    mat(frame, (0, 0.25), 1.9, 2.0, finish.mat)
    _bench(frame, finish, 0.42, 1.3)
    for _ in frame.both_sides():
        block(frame, (0.58, 0.72, 0.52), (0.11, 0.11, 1.04), finish.frame)
        block(frame, (0.58, 0.72, 0.06), (0.13, 0.6, 0.1), finish.frame)
        block(frame, (0.58, 0.68, 1.03), (0.15, 0.24, 0.1), finish.accent)
    racked = place((0, 0.66, 1.11))
    weight = Part(barbell(finish, detail, 0.68), lambda t: place(solve(exercises.bench_press(t))["prop"].translation), racked)
    return Machine("bench_press", frame, {"Barbell": weight})


def incline_bench(finish, detail):
    frame = Mesh(detail)
    mat(frame, (0, 0.2), 1.9, 1.9, finish.mat)
    _bench(frame, finish, 0.02, 0.46)
    with frame.at((0, 0, BENCH_HEIGHT + 0.14), (-INCLINE, 0, 0)):
        block(frame, (0, 0.22, 0.55), (0.46, 0.13, 1.05), finish.padding)
    block(frame, (0, 0.62, 0.36), (0.1, 0.1, 0.72), finish.frame)
    block(frame, (0, 0.62, 0.06), (0.7, 0.13, 0.1), finish.accent)
    return Machine("incline_fly", frame, _dumbbells(finish, detail, exercises.incline_fly, (0.62, -0.1, 0.16)))


def dumbbell_stand(finish, detail):
    frame = Mesh(detail)
    mat(frame, (0, 0.1), 1.9, 1.8, finish.mat)
    block(frame, (0, 0.68, 0.52), (1.4, 0.42, 0.08), finish.accent)
    for _ in frame.both_sides():
        block(frame, (0.66, 0.68, 0.27), (0.11, 0.44, 0.54), finish.frame)
        frame.merge(dumbbell(finish, detail), (0.47, 0.68, 0.67), scale=0.8)
    return Machine("shoulder_press", frame, _dumbbells(finish, detail, exercises.shoulder_press, (0.17, 0.68, 0.69)))


def _bench(frame, finish, y, length):
    block(frame, (0, y, BENCH_HEIGHT - 0.06), (0.46, length, 0.13), finish.padding)
    for end in (-1, 1) if length > 1 else (0,):
        block(frame, (0, y + end * length * 0.36, 0.18), (0.34, 0.11, 0.36), finish.frame)


def _dumbbells(finish, detail, exercise, rest):
    def part(side):
        return Part(dumbbell(finish, detail), lambda t: fist(solve(exercise(t)), side), place((side * rest[0], *rest[1:])))

    return {"LeftDumbbell": part(1), "RightDumbbell": part(-1)}
