"""Meshes made of rounded, flat-coloured shapes."""

from contextlib import contextmanager
from math import cos, pi, sin, tau

import bmesh

from .maths import Matrix, Vector, aim, place, triple


class Mesh:
    """Collects shapes into one mesh, which is one draw call.

    `sides`, `rings` and `steps` set a shape's resolution. `detail` scales the first two for the whole mesh, so that the
    same code can make a close-up and a light version. Faces that meet at more than `crease` degrees keep a hard edge.
    """

    def __init__(self, detail=1.0, crease=62):
        self.detail = detail
        self.crease = crease
        self.points = []
        self.weights = []  # for each point: {joint: weight}, or None
        self.outlined = []  # for each point
        self.faces = []
        self.colours = []  # for each face
        self.transform = Matrix()
        self._binding = None
        self._outlining = True

    @property
    def triangles(self):
        return sum(len(face) - 2 for face in self.faces)

    @contextmanager
    def at(self, at=(0, 0, 0), turn=(0, 0, 0), scale=1):
        """Places the shapes made inside the block. Takes a matrix too."""
        outer = self.transform
        self.transform = outer @ (at if isinstance(at, Matrix) else place(at, turn, scale))
        yield self
        self.transform = outer

    def both_sides(self):
        """Runs a loop's body as written (yielding 1) and then mirrored in x (yielding -1)."""
        for side in (1, -1):
            with self.at(scale=(side, 1, 1)):
                yield side

    @contextmanager
    def bound(self, binding):
        """Skins the shapes made inside the block to a joint, or by a function from a point to {joint: weight}."""
        outer = self._binding
        self._binding = binding if callable(binding) else lambda _: {binding: 1.0}
        yield self
        self._binding = outer

    @contextmanager
    def no_outline(self):
        """Spares the shapes made inside the block the material's outline: for marks on a surface."""
        outer, self._outlining = self._outlining, False
        yield self
        self._outlining = outer

    def add(self, points, faces, colour, matrix=Matrix()):
        """Adds faces, wound anticlockwise seen from outside, in one colour or with a list of one for each."""
        matrix = self.transform @ matrix
        winding = -1 if matrix.determinant() < 0 else 1
        first = len(self.points)
        for point in points:
            self.points.append(matrix @ Vector(point))
            self.weights.append(self._binding(self.points[-1]) if self._binding else None)
            self.outlined.append(self._outlining)
        self.faces += [[first + index for index in face[::winding]] for face in faces]
        self.colours += [colour] * len(faces) if isinstance(colour, str) else colour

    def merge(self, other, at=(0, 0, 0), turn=(0, 0, 0), scale=1):
        first = len(self.points)
        self.add(other.points, other.faces, other.colours, place(at, turn, scale))
        self.outlined[first:] = other.outlined

    def loft(self, rows, colour, at=(0, 0, 0), turn=(0, 0, 0), sides=16, warp=None):
        """A skin over rings round the z axis, from the bottom up.

        A row is (z, radius), (z, x radius, y radius) or (z, x radius, y radius, y offset), and may end with the colour from
        there on. A radius of 0 closes the shape. `warp` may move each point.
        """
        sides = self._resolve(sides)
        points, faces, colours, below = [], [], [], None
        for row in rows:
            *numbers, next_colour = row if isinstance(row[-1], str) else (*row, colour)
            z, width = numbers[:2]
            depth = numbers[2] if len(numbers) > 2 else width
            y = numbers[3] if len(numbers) > 3 else 0
            if width < 1e-6:
                ring = [len(points)] * sides
                points.append(Vector((0, y, z)))
            else:
                ring = list(range(len(points), len(points) + sides))
                points += [Vector((width * sin(tau * i / sides), y - depth * cos(tau * i / sides), z)) for i in range(sides)]
            if below:
                faces += [list(dict.fromkeys((below[i - 1], below[i], ring[i], ring[i - 1]))) for i in range(sides)]
                colours += [colour] * sides
            below, colour = ring, next_colour
        self.add([warp(point) for point in points] if warp else points, faces, colours, place(at, turn))

    def ball(self, at, radius, colour, turn=(0, 0, 0), sides=12, rings=8, boxiness=0.0, taper=0.0):
        """An ellipsoid with one radius or three. `boxiness` (0 to 1) squares it off; `taper` narrows its top like an egg's."""
        rings = self._resolve(rings)
        power = 2 / (1 - boxiness)
        rows = [(-cos(pi * i / rings), sin(pi * i / rings) * (1 + taper * cos(pi * i / rings))) for i in range(rings + 1)]
        with self.at(at, turn, radius):
            self.loft(rows, colour, sides=sides, warp=(lambda p: p / sum(abs(c) ** power for c in p) ** (1 / power)) if boxiness else None)

    def rod(self, start, end, radius, colour, sides=12, bevel=None, steps=2):
        """A cylinder between two points, its rims rounded in `steps` steps (0 leaves them sharp)."""
        length = (Vector(end) - Vector(start)).length
        bevel = min(radius * 0.4 if bevel is None else bevel, length * 0.49, radius * 0.98)
        rim = [(bevel * (1 - cos(a)), radius - bevel * (1 - sin(a))) for a in _quarter(steps)] if bevel and steps else [(0, radius)]
        with self.at(aim(start, end)):
            self.loft([(0, 0), *rim, *[(length - z, r) for z, r in reversed(rim)], (length, 0)], colour, sides=sides)

    def tube(self, path, radius, colour, sides=8, bend=0.0, steps=3):
        """A closed pipe along points, with one radius or one for each. `bend` rounds the corners off over that distance."""
        path = [Vector(point) for point in path]
        if bend:
            path = _round_corners(path, bend, steps)
        radii = [radius] * len(path) if isinstance(radius, (int, float)) else radius
        frames, rotation = [], aim(path[0], path[1]).to_quaternion()
        for i, point in enumerate(path):
            heading = (point - path[max(i - 1, 0)]).normalized() + (path[min(i + 1, len(path) - 1)] - point).normalized()
            rotation = (rotation @ Vector((0, 0, 1))).rotation_difference(heading) @ rotation
            frames.append(Matrix.Translation(point) @ rotation.to_matrix().to_4x4())
        rows = [(0, 0)] * (radii[0] > 0) + list(enumerate(radii)) + [(len(path) - 1, 0)] * (radii[-1] > 0)
        self.loft(rows, colour, sides=sides, warp=lambda p: frames[round(p.z)] @ Vector((p.x, p.y, 0)))

    def torus(self, at, radius, thickness, colour, turn=(0, 0, 0), sides=20, rings=8):
        """A ring lying flat; `thickness` is the radius of its cross-section."""
        rings = self._resolve(rings)
        rows = [(-thickness * cos(tau * i / rings), radius + thickness * sin(tau * i / rings)) for i in range(rings + 1)]
        self.loft(rows, colour, at, turn, sides)

    def box(self, at, size, colour, turn=(0, 0, 0), bevel=None, steps=2):
        """A box about its centre with rounded edges: 12 triangles with no bevel, 44 with one step, 108 with two."""
        size = triple(size)
        bevel = min(size) * 0.2 if bevel is None else min(bevel, min(size) * 0.48)
        cube = bmesh.new()
        bmesh.ops.create_cube(cube, size=1, matrix=place(scale=size))
        if bevel and steps:
            bmesh.ops.bevel(cube, geom=cube.edges[:], offset=bevel, segments=steps, profile=0.5, affect="EDGES")
        cube.verts.index_update()
        self.add([v.co for v in cube.verts], [[v.index for v in face.verts] for face in cube.faces], colour, place(at, turn))
        cube.free()

    def prism(self, outline, height, colour, at=(0, 0, 0), turn=(0, 0, 0)):
        """An anticlockwise outline of (x, y) points, raised from z = 0. With no height it is a single face."""
        count = len(outline)
        points = [(x, y, height) for x, y in outline]
        faces = [list(range(count))]
        if height:
            points += [(x, y, 0) for x, y in outline]
            faces += [[count + i, count + (i + 1) % count, (i + 1) % count, i] for i in range(count)]
            faces.append(list(range(2 * count - 1, count - 1, -1)))
        self.add(points, faces, colour, place(at, turn))

    def slab(self, at, size, corner, colour, turn=(0, 0, 0), steps=4):
        """A plate of (width, depth, height) with rounded corners, lying on `at`: a mat, a sign, a floor marking."""
        width, depth, height = size
        corners = ((1, 1), (-1, 1), (-1, -1), (1, -1))
        outline = [(x * (width / 2 - corner) + corner * cos(a + i * pi / 2), y * (depth / 2 - corner) + corner * sin(a + i * pi / 2))
                   for i, (x, y) in enumerate(corners) for a in _quarter(steps if corner else 0)]
        self.prism(outline, height, colour, at, turn)

    def disc(self, at, radius, colour, turn=(0, 0, 0), sides=16):
        """A flat circle facing up."""
        sides = self._resolve(sides)
        self.prism([(radius * cos(tau * i / sides), radius * sin(tau * i / sides)) for i in range(sides)], 0, colour, at, turn)

    def _resolve(self, count):
        return max(min(count, 4), round(count * self.detail))


def _quarter(steps):
    """The angles of a quarter turn."""
    return [pi / 2 * i / steps for i in range(steps + 1)] if steps else [0]


def _round_corners(path, distance, steps):
    rounded = [path[0]]
    for before, corner, after in zip(path, path[1:], path[2:]):
        start, end = (corner.lerp(other, min(0.49, distance / (other - corner).length)) for other in (before, after))
        rounded += [start.lerp(corner, i / steps).lerp(corner.lerp(end, i / steps), i / steps) for i in range(steps + 1)]
    return rounded + [path[-1]]
