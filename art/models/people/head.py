"""The head and its face. Every expression is there at once: clips close the mouths not in use to nothing."""

from math import cos, exp, pi, sin, tau

from kit import Mesh, Vector
from kit.palette import WHITE

from .cast import BLUSH, SKIN
from .rig import BROW, EYE, HEAD_CENTRE, TEMPLE

SKULL = Vector((0.3, 0.275, 0.295))
SQUARENESS = 2.3
LINE = "#33243F"
BROWS = "#5E3424"
THROAT = "#7A2236"
SWEAT = "#D2F4FF"
TONGUE = "#FF7485"


def on_skull(direction):
    """Where the skull's surface lies in a direction from its centre."""
    unit = direction / sum(abs(value) ** SQUARENESS for value in direction) ** (1 / SQUARENESS)
    return Vector((unit.x * _cheeks(unit.z) * SKULL.x, unit.y * SKULL.y, unit.z * SKULL.z))


def make_head(person):
    mesh = Mesh(person.detail, crease=180)
    face = _Face(mesh, person)
    with mesh.at(HEAD_CENTRE), mesh.bound("head"):
        rings = 14 if person.close_up else 7
        mesh.loft([(-cos(pi * i / rings), sin(pi * i / rings)) for i in range(rings + 1)], SKIN, sides=24, warp=on_skull)
        for _ in mesh.both_sides():
            mesh.ball((0.312, 0.01, -0.05), (0.046, 0.04, 0.064), SKIN, sides=10, rings=6)
        with mesh.no_outline():
            mesh.ball(face.point(0, -0.078, 0), Vector((0.036, 0.03, 0.028)) * (0.75 if person.female else 1), BLUSH, sides=10, rings=6)
            for side in mesh.both_sides():
                face.eye(side)
                face.brow("brow_L" if side > 0 else "brow_R")
                face.oval(0.2, -0.115, 0.042, 0.026, BLUSH, 0, 10)
                if person.moustache:
                    mesh.tube([face.point(*at, 3) for at in ((0, -0.108), (0.05, -0.112), (0.1, -0.122), (0.15, -0.1))],
                              (0.014, 0.027, 0.022, 0), BROWS)
                if person.close_up:
                    _sweat(mesh, "sweat_L" if side > 0 else "sweat_R")
            face.mouths()
    return mesh


def _sweat(mesh, joint):
    with mesh.bound(joint), mesh.at(TEMPLE):
        for height, angle in ((0.06, 55), (-0.06, 92)):
            mesh.loft([(-0.08, 0), (0, 0.028), (0.03, 0.031), (0.055, 0)], SWEAT, (0, 0, height), (0, angle, 0), sides=6)


def _cheeks(height):
    return 1 + 0.07 * exp(-((height + 0.42) / 0.45) ** 2)


def _arch(u):
    return max(0.0, 1 - u * u) ** 0.5


class _Face:
    """Paints flat shapes onto the front of the skull, in layers."""

    def __init__(self, mesh, person):
        self.mesh = mesh
        self.person = person

    @staticmethod
    def point(x, z, layer):
        height = z / SKULL.z
        across = x / (SKULL.x * _cheeks(height))
        depth = max(0.0, 1 - abs(across) ** SQUARENESS - abs(height) ** SQUARENESS) ** (1 / SQUARENESS)
        return Vector((x, -depth * SKULL.y - 0.003 * (layer + 1), z))

    def oval(self, x, z, width, height, colour, layer, sides=18):
        sides = max(5, round(sides * self.mesh.detail))
        rim = [self.point(x + width * cos(tau * i / sides), z + height * sin(tau * i / sides), layer) for i in range(sides)]
        self.mesh.add([self.point(x, z, layer), *rim], [(0, 1 + i, 1 + (i + 1) % sides) for i in range(sides)], colour)

    def strip(self, x, width, top, bottom, colour, layer, steps=10):
        """The shape between two curves of u, which runs from -1 to 1."""
        steps = max(3, round(steps * self.mesh.detail))
        across = [-cos(pi * i / steps) for i in range(steps + 1)]
        points = [self.point(x + width * u, edge(u), layer) for u in across for edge in (top, bottom)]
        self.mesh.add(points, [(2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 2) for i in range(steps)], colour)

    def line(self, x, width, curve, thickness, colour, layer):
        self.strip(x, width, lambda u: curve(u) + thickness * _arch(u) ** 0.6, lambda u: curve(u) - thickness * _arch(u) ** 0.6,
                   colour, layer, steps=7)

    def eye(self, side):
        x, z = EYE.x, EYE.z
        self.line(x, 0.055, lambda u: z - 0.02 + 0.03 * (1 - u * u), 0.011, LINE, 0)  # The shut eye lies under the open one.
        with self.mesh.bound("eyes"):
            if self.person.close_up:
                self.oval(x, z + 0.002, 0.065, 0.078, LINE, 1)
            self.oval(x, z - 0.004, 0.06, 0.072, WHITE, 2)
            self.oval(x - 0.008, z - 0.006, 0.042, 0.054, self.person.irises, 3, 14)
            self.oval(x - 0.008 - 0.014 * side, z + 0.017, 0.015, 0.016, WHITE, 4, 8)
            if self.person.female:
                for lash in (((0.03, 0.068), (0.058, 0.035), (0.098, 0.078)), ((0.052, 0.045), (0.064, 0.012), (0.104, 0.04))):
                    self.mesh.add([self.point(x + dx, z + dz, 1) for dx, dz in lash], [(0, 1, 2)], LINE)

    def brow(self, joint):
        with self.mesh.bound(joint):
            self.line(BROW.x, 0.066, lambda u: BROW.z + 0.014 * (1 - u * u), 0.011 if self.person.female else 0.019, BROWS, 5)

    def mouths(self):
        with self.mesh.bound("smile"):
            self.strip(0, 0.092, lambda u: -0.14 + 0.016 * u * u, lambda u: -0.124 - 0.095 * _arch(u), THROAT, 1)
            self.strip(0, 0.074, lambda u: -0.145 + 0.01 * u * u, lambda u: -0.135 - 0.031 * _arch(u) ** 0.5, WHITE, 2, steps=8)
            self._tongue(-0.196, 0.04)
        with self.mesh.bound("grin"):
            self.strip(0, 0.122, lambda u: -0.138 + 0.03 * u * u, lambda u: -0.108 - 0.108 * _arch(u) ** 0.9, THROAT, 1.5)
            self.strip(0, 0.108, lambda u: -0.147 + 0.025 * u * u, lambda u: -0.122 - 0.082 * _arch(u) ** 0.9, WHITE, 2.5)
        with self.mesh.bound("gasp"):
            self.oval(0, -0.172, 0.048, 0.044, THROAT, 1, 12)
            self._tongue(-0.194, 0.03)
        with self.mesh.bound("frown"):
            self.strip(0, 0.066, lambda u: -0.192 + 0.05 * _arch(u), lambda u: -0.192 + 0.008 * _arch(u), THROAT, 1, steps=8)

    def _tongue(self, z, width):
        if self.person.close_up:
            self.oval(0, z, width, 0.016, TONGUE, 2, 8)
