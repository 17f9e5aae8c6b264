"""The two workout rooms: a corner behind the ride, with a node for each decoration. In metres."""

from dataclasses import dataclass

from kit import METRE, OUTLINED, UNLIT, Material, Mesh, Model, place
from kit.palette import BLUE, CREAM, LILAC, LIME, MINT, ORANGE, PINK, PURPLE, RED, SKY, TEAL, WHITE, YELLOW

from . import furniture

WALLS = Material("walls", cast_shadow=False)
FLOOR = Material("floor", cast_shadow=False, texture="textures/particles/paper")  # Any picture will do: the prefab sets the real one.
DETAIL = 0.75


@dataclass(frozen=True)
class Style:
    side: int  # -1 mirrors the room
    dado: str
    wall: str
    frieze: str
    view: tuple  # sky, houses, sun
    accent: str
    lockers: str
    dumbbells: tuple


STYLES = {
    "squat_room": Style(1, MINT, CREAM, "#6FDCD0", (SKY, "#62B5F2", "#FFF27A"), ORANGE, "#4A9BFF", (ORANGE, PINK)),
    "bike_room": Style(-1, PURPLE, "#FFE3EA", LILAC, ("#FFC98F", "#B07BE8", "#FF7A5C"), TEAL, ORANGE, (BLUE, LIME)),
}


class Room:
    """Places things in the room's own frame, whose walls run along -x and -y from the corner at its origin."""

    def __init__(self, name, style):
        self.style = style
        self.model = Model(f"models/rooms/{name}", unit=METRE)
        self.ride = place(scale=(style.side, 1, 1))
        self.corner = self.ride @ place((0.28, 4.15, 0), (0, 0, 38), 0.8)
        self.window_wall = self.corner
        self.locker_wall = self.corner @ place(turn=(0, 0, -90), scale=(-1, 1, 1))

    def add(self, name, matrix, draw, *arguments, material=OUTLINED, parent=None):
        """A node of its own, with its origin where it stands, so that it can pop up there."""
        mesh = Mesh(DETAIL)
        with mesh.at(matrix.to_3x3().to_4x4()):
            draw(mesh, *arguments)
        self.model.add(name, mesh, material, parent, at=matrix.translation)

    def shell(self):
        floor, walls = Mesh(), Mesh(DETAIL)
        floor.slab((-5, -5, 0), (10, 10, 0), 0, WHITE)
        self.model.add("Floor", floor, FLOOR, at=self.corner.translation, turn=(0, 0, 45 - 7 * self.style.side))

        bands = ((0, 1, self.style.dado), (1, 2.9, self.style.wall), (2.9, 6, self.style.frieze))
        for wall in (self.window_wall, self.locker_wall):
            with walls.at(wall):
                for low, high, colour in bands:
                    walls.slab((-4, 0, (low + high) / 2), (8, high - low, 0), 0, colour, furniture.UPRIGHT)
                for height, size in ((0.07, 0.16), (1, 0.1), (2.9, 0.08)):
                    walls.box((-4, 0, height), (8, 0.1, size), WHITE, bevel=0.03)
                furniture.bunting(walls, (-3, -0.08, 3.55), (-0.05, -0.08, 3.55), 0.22, 9, 0.27)
        self.model.add("Walls", walls, WALLS)

    def furnish(self):
        window = self.window_wall @ place((-1.15, 0, 1.85))
        self.add("Window", window, furniture.window_frame, material=WALLS)
        self.add("View", window, furniture.window_view, *self.style.view, material=UNLIT)
        self.add("Clock", self.window_wall @ place((-2.62, 0, 2.42)), furniture.clock, RED)
        self.add("Poster", self.locker_wall @ place((-1.4, 0, 1.75), scale=1.1), furniture.poster, self.style.lockers)
        self.add("Plant", self.corner @ place((-0.45, -2.7, 0), scale=1.1), furniture.plant, self.style.accent)
        self.add("Kettlebell", self.ride @ place((1.32, 0.35, 0)), furniture.kettlebell)

    def decorate(self):
        self.add("TowelRack", self.window_wall @ place((-2.62, 0, 1.82)), furniture.towel_rack)
        self.add("Wardrobe", self.corner @ place((-0.36, -1.4, 0), (0, 0, -90), 1.08), furniture.wardrobe, self.style.lockers)
        self.add("TableAndWater", self.ride @ place((-1.3, 0.3, 0), (0, 0, -20), 0.66), furniture.water_table, YELLOW)

        rack = self.corner @ place((-2.62, -0.42, 0), scale=1.08)
        self.model.add("DumbbellRack")
        self.add("Stand", rack, furniture.dumbbell_stand, parent="DumbbellRack")
        for name, shelf, radius, colour in zip(("Heavy", "Light"), furniture.SHELVES, (0.115, 0.095), self.style.dumbbells):
            self.add(name, rack @ place(shelf), furniture.dumbbell_row, radius, colour, parent="DumbbellRack")


def build():
    for name, style in STYLES.items():
        room = Room(name, style)
        room.shell()
        room.furnish()
        room.decorate()
        room.model.save()
