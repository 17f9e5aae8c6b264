"""What lines both courses. A course is drawn with y along it and x to the racers' right, in world units."""

from contextlib import contextmanager
from math import cos, sin, tau

from kit import Material, Mesh, Model
from kit.palette import BROWN, GREEN, INK, LIME, NAVY, WHITE, YELLOW, lighter
from rooms.furniture import PARTY, UPRIGHT, bunting

GROUND = Material("ground", cast_shadow=False)
LANE = 4.2
HALF_WIDTH = 2 * LANE
HORIZON = 160
SKINS = ("#FFC999", "#E3A06C", "#A9683F")


class Piece:
    """One piece of a course: `ground` lies flat and takes shadows, and `props` cast them."""

    TOWARDS_FINISH = (0, 0, 180)

    def __init__(self, name):
        self.model = Model(f"models/courses/{name}")
        self.ground = Mesh()
        self.props = Mesh()

    def add(self, name, mesh, *material):
        self.model.add(name, mesh, *material, turn=self.TOWARDS_FINISH)

    def anchor(self, name, x, y, z=0):
        self.model.add(name, at=(-x, -y, z))

    def lane_anchors(self, suffix, y, z=0):
        self.anchor(f"Player{suffix}", -LANE / 2, y, z)
        self.anchor(f"Rival{suffix}", LANE / 2, y, z)

    @contextmanager
    def moved(self, y):
        with self.ground.at((0, y, 0)), self.props.at((0, y, 0)):
            yield


@contextmanager
def piece(name):
    made = Piece(name)
    yield made
    made.add("Ground", made.ground, GROUND)
    made.add("Props", made.props)
    made.model.save()


def strip(mesh, left, right, near, far, height, colour):
    mesh.prism([(left, near), (right, near), (right, far), (left, far)], 0, colour, (0, 0, height))


def striped(mesh, left, right, near, far, height, colours, count):
    """Stripes across the course are what shows its speed."""
    length = (far - near) / count
    for number in range(count):
        strip(mesh, left, right, near + number * length, near + (number + 1) * length, height, colours[number % len(colours)])


def chequers(mesh, at, columns, rows, size, turn=(0, 0, 0)):
    with mesh.at(at, turn):
        for column in range(columns):
            x = (column - columns / 2) * size
            striped(mesh, x, x + size, -rows * size / 2, rows * size / 2, 0, (WHITE, INK) if column % 2 else (INK, WHITE), rows)


def pennants(mesh, y, half_width, colour):
    """Two masts and a string of flags high over the lanes."""
    for _ in mesh.both_sides():
        mesh.rod((half_width, y, 0), (half_width, y, 16), 0.2, colour, sides=6, steps=0)
        mesh.ball((half_width, y, 16.2), 0.45, YELLOW, sides=6, rings=4)
    bunting(mesh, (-half_width, y, 15.6), (half_width, y, 15.6), 1.6, 15, 1.3)


def finish_arch(mesh, y, colour):
    """High enough for the camera to pass under."""
    for _ in mesh.both_sides():
        mesh.rod((HALF_WIDTH + 0.6, y, 0), (HALF_WIDTH + 0.6, y, 15), 0.75, colour, steps=1)
        for number, balloon in enumerate(PARTY):
            turn = tau * number / len(PARTY)
            mesh.ball((HALF_WIDTH + 0.6 + cos(turn), y + sin(turn), 16.2 + 0.7 * (number % 2)), (0.85, 0.85, 1), balloon, sides=8, rings=6)
    mesh.box((0, y, 13.6), (2 * HALF_WIDTH + 1.2, 1, 3.2), colour, bevel=0.4, steps=1)
    chequers(mesh, (0, y - 0.55, 13.6), 14, 2, 1.1, UPRIGHT)


def tree(mesh, at, size=1.0):
    with mesh.at(at, scale=size):
        mesh.rod((0, 0, 0), (0, 0, 4), 0.5, BROWN, sides=5, steps=0)
        mesh.ball((0, 0, 6), 3, GREEN, sides=8, rings=5)
        mesh.ball((0.5, -0.6, 8.6), 2, LIME, sides=7, rings=4)


def fan(mesh, at, dice):
    """A spectator who looks towards -y, with both arms up. Kept very light, as there are hundreds."""
    skin = dice.choice(SKINS)
    with mesh.at(at, (0, dice.uniform(-8, 8), dice.uniform(-15, 15))):
        mesh.loft([(0, 0.62), (1.1, 0.55), (1.45, 0.15)], dice.choice(PARTY), sides=5)
        mesh.loft([(1.3, 0), (1.6, 0.55), (2.2, 0.62, dice.choice((BROWN, INK, YELLOW))), (2.55, 0.42), (2.7, 0)], skin, sides=6)
        for _ in mesh.both_sides():
            mesh.slab((0.22, -0.53, 1.95), (0.13, 0.2, 0), 0, INK, UPRIGHT)
            mesh.slab((0.8, -0.1, 1.55), (0.28, 1.25, 0), 0, skin, (90, 28, 0))


def stand(mesh, at, turn, length, colour, dice, gaze=0):
    """Three tiers that rise towards +y, with fans on them who are turned by `gaze`."""
    with mesh.at(at, (0, 0, turn)):
        for tier in range(3):
            top = 1.4 * (tier + 1)
            mesh.box((0, 2 * tier, top / 2), (length, 2, top), lighter(colour, 0.25 * tier), bevel=0)
            seats = round(length / 4)
            for seat in range(seats):
                with mesh.at((length * ((seat + dice.uniform(0.2, 0.8)) / seats - 0.5), 2 * tier, top), (0, 0, gaze)):
                    fan(mesh, (0, 0, 0), dice)
        mesh.box((0, 5.2, 3), (length, 0.4, 6), NAVY, bevel=0)
