"""The looks that equipment comes in, from the plainest to the grandest."""

from dataclasses import dataclass

from kit.palette import BLUE, GOLD, INK, MINT, NAVY, ORANGE, PINK, PURPLE, RED, SLATE, WHITE, WOOD, YELLOW, darker


@dataclass(frozen=True)
class Finish:
    grade: int
    frame: str
    accent: str
    padding: str
    mat: str
    plates: tuple  # (radius, colour), from the inside out


FINISHES = (
    Finish(0, frame=WOOD, accent=SLATE, padding=RED, mat=MINT, plates=((0.24, NAVY),)),
    Finish(1, frame=WHITE, accent=BLUE, padding=ORANGE, mat="#5BB2FF", plates=((0.28, BLUE), (0.2, ORANGE))),
    Finish(2, frame=NAVY, accent=YELLOW, padding=RED, mat=PURPLE, plates=((0.33, RED), (0.27, YELLOW), (0.2, BLUE))),
    Finish(3, frame=GOLD, accent=PINK, padding=PURPLE, mat=RED, plates=((0.4, YELLOW), (0.35, INK), (0.29, YELLOW))),
)


def gym_finishes(frame, colour, padding):
    """Each kind of machine has colours of its own, so that the rooms differ even before any is upgraded."""
    mat = darker(colour, 0.12)
    return (Finish(0, frame, colour, padding, mat, plates=((0.3, padding),)),
            Finish(1, padding, WHITE, colour, NAVY, plates=((0.33, colour), (0.24, WHITE))),
            Finish(2, GOLD, colour, INK, RED, plates=((0.36, YELLOW), (0.3, INK), (0.23, YELLOW))))
