"""Hair styles and hats, about the head's centre."""

from math import atan2, cos, degrees, radians, sin

from kit import Mesh, Vector, lerp, smoothstep
from kit.palette import WHITE, darker

from .head import on_skull

# A tuft's thickness along its length, for a close-up and for a crowd.
TUFT = ((0, 0), (0.04, 0.5), (0.13, 0.8), (0.25, 0.96), (0.37, 1), (0.49, 0.95), (0.61, 0.83), (0.74, 0.64), (0.88, 0.36), (1, 0))
LIGHT_TUFT = ((0, 0), (0.18, 0.88), (0.55, 0.9), (1, 0))


def make_hair(hair, detail):
    mesh = Mesh(detail, crease=180)
    STYLES[hair.style](mesh, hair)
    return mesh


def _wrap(mesh, rows, colour, latitude):
    """Rings round the skull. A row is (s, distance relative to the skull's); latitude(s, bearing) places it, with bearing 0 ahead."""
    def warp(point):
        bearing = atan2(point.x, -point.y)
        elevation = radians(latitude(point.z, abs(degrees(bearing))))
        return on_skull(Vector((sin(bearing) * cos(elevation), -cos(bearing) * cos(elevation), sin(elevation)))) * point.xy.length

    mesh.loft(rows, colour, sides=24, warp=warp)


def _band_latitude(bearing):
    return 21 + 16 * cos(radians(bearing))


def _scalp(mesh, colour, nape=-38, volume=1.1):
    steps, clearance = (6, 0) if mesh.detail > 0.5 else (4, 0.035)  # Long, flat faces would cut into the skull.
    rows = [(0, 0.96)] + [(i / steps, clearance + lerp(1.04, volume, smoothstep(0.3, 0.9, i / steps))) for i in range(steps + 1)]
    _wrap(mesh, rows, colour, lambda s, bearing: lerp(lerp(38, nape, smoothstep(60, 145, bearing)), 90, s))


def _headband(mesh, colour):
    rows = [(-1.1, 1.0), (-1, 1.085), (1, 1.1), (1.1, 1.02)] if mesh.detail > 0.5 else [(-1.1, 1.0), (-1, 1.12), (1, 1.13)]
    _wrap(mesh, rows, colour, lambda s, bearing: _band_latitude(bearing) + 6 * s)


def _dome(mesh, colour, volume):
    rows = [(0, 1.0), (0, 1.12)] + [(s, lerp(1.12, volume, s)) for s in (0.25, 0.5, 0.75, 1)]
    _wrap(mesh, rows, colour, lambda s, bearing: lerp(_band_latitude(bearing) - 3, 90, s))


def _tuft(mesh, root, bend, tip, radius, colour):
    root, bend, tip = Vector(root), Vector(bend), Vector(tip)
    profile = TUFT if mesh.detail > 0.5 else LIGHT_TUFT
    path = [root.lerp(bend, t).lerp(bend.lerp(tip, t), t) for t, _ in profile]
    mesh.tube(path, [radius * thickness for _, thickness in profile], colour, sides=10)


def _fringe(mesh, colour):
    _tuft(mesh, (0.08, -0.17, 0.3), (-0.2, -0.3, 0.27), (-0.31, -0.15, 0.03), 0.075, colour)
    _tuft(mesh, (0.04, -0.17, 0.3), (0.25, -0.24, 0.25), (0.31, -0.13, 0.04), 0.062, colour)


def _quiff(mesh, hair):
    _scalp(mesh, hair.colour)
    _headband(mesh, hair.trim)
    _tuft(mesh, (0.19, -0.11, 0.25), (-0.06, -0.29, 0.3), (-0.3, -0.19, 0.38), 0.09, hair.colour)
    _tuft(mesh, (0.25, -0.04, 0.2), (0.08, -0.22, 0.4), (-0.17, -0.13, 0.47), 0.102, hair.colour)
    _tuft(mesh, (0.2, 0.14, 0.16), (0.2, -0.02, 0.36), (0.03, 0, 0.48), 0.095, hair.colour)


def _spikes(mesh, hair):
    _scalp(mesh, hair.colour)
    _headband(mesh, hair.trim)
    for x, y in ((0, -0.16), (0.15, -0.08), (-0.15, -0.08), (0, 0.02), (0.13, 0.13), (-0.13, 0.13)):
        height = 0.52 - 0.7 * abs(x) - 0.2 * abs(y)
        tip = (x * 1.9, y * 1.4 + 0.03, height + 0.02)
        _tuft(mesh, (x * 0.7, y * 0.7, 0.17), (x * 1.2, y * 1.3, height - 0.12), tip, 0.09, hair.colour)


def _mohawk(mesh, hair):
    _scalp(mesh, darker(hair.colour, 0.4), volume=1.04)
    _headband(mesh, hair.trim)
    for angle in (-28, 0, 28, 56):
        with mesh.at(turn=(-angle, 0, 0)):
            _tuft(mesh, (0, -0.02, 0.22), (0, -0.06, 0.42), (0, 0.07, 0.53), 0.085, hair.colour)


def _curls(mesh, hair):
    _scalp(mesh, hair.colour)
    _headband(mesh, hair.trim)
    mesh.ball((0, 0.05, 0.32), 0.16, hair.colour, rings=7)
    for bearing in map(radians, range(30, 360, 60)):
        mesh.ball((0.19 * sin(bearing), 0.04 - 0.18 * cos(bearing), 0.24 + 0.06 * cos(bearing)), 0.135, hair.colour, rings=7)


def _cap(mesh, hair):
    _scalp(mesh, hair.colour, volume=1.04)
    _dome(mesh, hair.trim, 1.18)
    mesh.ball((0, -0.28, 0.215), (0.22, 0.19, 0.028), WHITE, turn=(-14, 0, 0), sides=16, rings=4)
    mesh.ball((0, 0.02, 0.35), 0.035, WHITE, sides=8, rings=4)


def _helmet(mesh, hair):
    _scalp(mesh, hair.colour, volume=1.04)
    _dome(mesh, hair.trim, 1.3)
    mesh.ball((0, -0.04, 0.125), (0.37, 0.39, 0.03), hair.trim, turn=(-16, 0, 0), sides=24, rings=4)
    mesh.ball((0, 0, 0.2), (0.05, 0.28, 0.22), hair.trim, sides=12, rings=8)


def _ponytail(mesh, hair):
    _scalp(mesh, hair.colour)
    _headband(mesh, hair.trim)
    _fringe(mesh, hair.colour)
    mesh.ball((0, 0.15, 0.31), 0.075, hair.trim, rings=6)
    _tuft(mesh, (0, 0.13, 0.31), (0.1, 0.66, 0.58), (0.14, 0.44, -0.2), 0.13, hair.colour)


def _bun(mesh, hair):
    _scalp(mesh, hair.colour)
    _headband(mesh, hair.trim)
    _fringe(mesh, hair.colour)
    mesh.ball((0, 0.08, 0.42), 0.14, hair.colour, sides=14)
    mesh.ball((0, 0.07, 0.325), (0.12, 0.12, 0.035), hair.trim, turn=(-12, 0, 0), rings=4)


def _bunches(mesh, hair):
    _scalp(mesh, hair.colour)
    _fringe(mesh, hair.colour)
    for _ in mesh.both_sides():
        mesh.ball((0.27, 0.06, 0.21), 0.065, hair.trim, sides=10, rings=6)
        _tuft(mesh, (0.26, 0.06, 0.21), (0.58, 0.1, 0.34), (0.48, 0.08, -0.12), 0.1, hair.colour)


def _bob(mesh, hair):
    _scalp(mesh, hair.colour, nape=-50, volume=1.14)
    _headband(mesh, hair.trim)
    _fringe(mesh, hair.colour)
    for _ in mesh.both_sides():
        _tuft(mesh, (0.22, 0.03, 0.18), (0.44, 0.04, -0.1), (0.27, -0.07, -0.26), 0.105, hair.colour)
        _tuft(mesh, (0.1, 0.18, 0.14), (0.24, 0.34, -0.1), (0.16, 0.18, -0.28), 0.13, hair.colour)


STYLES = {"quiff": _quiff, "spikes": _spikes, "mohawk": _mohawk, "curls": _curls, "cap": _cap, "helmet": _helmet,
          "ponytail": _ponytail, "bun": _bun, "bunches": _bunches, "bob": _bob}
