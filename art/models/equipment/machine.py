"""What a ride or machine is made of, and how it becomes a model."""

from dataclasses import dataclass
from math import degrees
from typing import Callable

from kit import METRE, Matrix, Mesh, Model, Vector, palette, smoothstep, to_game
from people.clips import ALL as CLIPS


@dataclass
class Part:
    """A piece that moves during the exercise."""

    mesh: Mesh
    motion: Callable  # from the time in the repetition to a matrix
    rest: Matrix = None  # where it is when nobody trains, if not where the repetition starts

    def __post_init__(self):
        self.rest = self.motion(0) if self.rest is None else self.rest


@dataclass
class Machine:
    clip: str  # its user's, with which its parts keep time
    frame: Mesh
    parts: dict
    seat: tuple = (0, 0, 0)  # where its user's origin goes


def make_model(resource, machine, material, animated=True):
    model = Model(resource, METRE)
    model.add("Good", machine.frame, material)
    for name, part in machine.parts.items():
        model.add(name, part.mesh, material, "Good", part.rest.translation, [degrees(angle) for angle in part.rest.to_euler()])
    if animated:
        clip = CLIPS[machine.clip]
        model.add_clip("idle", 1, lambda _: {name: part.rest for name, part in machine.parts.items()}, 1)
        model.add_clip("work", clip.seconds, lambda t: {name: part.motion(t) for name, part in machine.parts.items()}, clip.keys)
    return model


def make_prefab(name, seat, looks):
    """`looks` has, for each finish, the model's resource path and its components."""
    children = [{"name": f"Look{number}", "model": resource, "active": False, "components": components}
                for number, (resource, components) in enumerate(looks)]
    return {"name": name, "components": {"FacilitieSkinControl": {"arrModel": [child["name"] for child in children]}},
            "children": children + [{"name": "Seat", "position": to_game(seat, METRE)}]}


def wreck(machine):
    """The machine dulled and buckled, behind a warning cone."""
    mesh = Mesh(machine.frame.detail)
    mesh.merge(machine.frame)
    for part in machine.parts.values():
        with mesh.at(part.rest):
            mesh.merge(part.mesh)
    mesh.points = [_buckle(point) for point in mesh.points]
    mesh.colours = [palette.mix(colour, "#8C88A3", 0.6) for colour in mesh.colours]
    with mesh.at((0.74, -0.72, 0)):
        mesh.box((0, 0, 0.04), (0.44, 0.44, 0.06), palette.ORANGE, (0, 0, 20), steps=0)
        cone = [(0.05, 0.18), (0.24, 0.13, palette.WHITE), (0.4, 0.09, palette.ORANGE), (0.6, 0.04), (0.62, 0)]
        mesh.loft(cone, palette.ORANGE, sides=20)
    for x, y, angle in ((-0.5, -0.7, 30), (-0.2, -0.85, -50), (-0.75, -0.4, 80)):
        mesh.box((x, y, 0.06), (0.26, 0.09, 0.08), palette.SLATE, (0, 0, angle), steps=0)
    return mesh


def _buckle(point):
    """Leans everything over, and lets the left side sag."""
    sag = smoothstep(-0.7, 0.9, point.x)
    return Vector((point.x + 0.2 * point.z, point.y - 0.08 * point.z * sag, point.z * (1 - 0.38 * sag) + 0.004))
