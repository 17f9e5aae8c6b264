"""Who there is, and what each of them wears."""

from dataclasses import dataclass, replace

from kit import Material
from kit.palette import BLUE, BROWN, GREEN, NAVY, ORANGE, PINK, PURPLE, RED, SKY, TEAL, WHITE, YELLOW

SKIN_TONES = ("#FFC999", "#E8A06C", "#BD7C50")

# These three multiply the skin tone; every other colour is drawn as it is.
SKIN = "#FEFEFE"
BLUSH = "#FFCCE8"
DIMPLE = "#CC9988"

BLACK_HAIR = "#3A2C48"
BLONDE = "#FFC53D"
GINGER = "#E2592B"
SILVER = "#DDE0EE"


@dataclass(frozen=True)
class Hair:
    style: str
    colour: str
    trim: str  # the headband, ribbon or hat


@dataclass(frozen=True)
class Person:
    name: str
    hair: tuple
    shorts: str
    shoes: str
    top: str = SKIN
    female: bool = False
    sleeves: bool = False
    trousers: bool = False
    moustache: bool = False
    irises: str = "#33243F"
    skin_tone: int = 0
    close_up: bool = True  # seen large, and grows into a giant; the others are light enough for a crowd
    smoothness: float = 1.0

    @property
    def detail(self):
        return self.smoothness * (1.0 if self.close_up else 0.5)

    @property
    def bulk(self):
        """How much of a giant's muscle they can put on."""
        return (0.85 if self.female else 1.0) if self.close_up else 0.55

    @property
    def material(self):
        return skin_material(self.skin_tone, self.close_up)


def skin_material(tone, close_up):
    name = f"skin_{tone}" if close_up else f"crowd_skin_{tone}"
    return Material(name, shading="people", outline=0.026 if close_up else 0.04, colour=SKIN_TONES[tone], tints=(SKIN, BLUSH, DIMPLE))


MAN = Person("man", shorts=BLUE, shoes=RED,
             hair=(Hair("quiff", BROWN, RED), Hair("spikes", BLONDE, BLUE), Hair("curls", BLACK_HAIR, YELLOW), Hair("cap", GINGER, GREEN)))
MAN2 = Person("man2", shorts=GREEN, shoes=ORANGE, moustache=True,
              hair=(Hair("mohawk", GINGER, NAVY), Hair("curls", BROWN, WHITE), Hair("quiff", BLACK_HAIR, ORANGE), Hair("cap", BROWN, BLUE)))
WOMAN = Person("woman", female=True, top=PINK, shorts=PURPLE, shoes=TEAL, irises="#2A4A8C",
               hair=(Hair("ponytail", BLONDE, PURPLE), Hair("bun", BLACK_HAIR, YELLOW), Hair("bunches", GINGER, TEAL),
                     Hair("bob", BROWN, PINK)))
WOMAN2 = Person("woman2", female=True, top=YELLOW, shorts=TEAL, shoes=PINK, irises="#4A2A22",
                hair=(Hair("bunches", BLACK_HAIR, PINK), Hair("bob", PURPLE, WHITE), Hair("ponytail", BROWN, RED),
                      Hair("bun", PINK, SKY)))

ATHLETES = (MAN, MAN2, WOMAN, WOMAN2)

CUSTOMERS = (
    replace(MAN, name="crowd_man", close_up=False, top=WHITE, sleeves=True, shorts=PURPLE),
    replace(MAN2, name="crowd_man2", close_up=False, top=ORANGE, shorts=NAVY, shoes=BLUE),
    replace(WOMAN, name="crowd_woman", close_up=False),
    replace(WOMAN2, name="crowd_woman2", close_up=False, shorts=RED),
)

PLAYER = replace(MAN, name="player", hair=MAN.hair[:1], smoothness=0.67)

_UNIFORM = {"close_up": False, "sleeves": True, "trousers": True}
STAFF = (
    Person("ticket_man", (Hair("cap", BLACK_HAIR, TEAL),), top=TEAL, shorts=NAVY, shoes=WHITE, skin_tone=1, **_UNIFORM),
    Person("cleaner", (Hair("bun", SILVER, SKY),), top=SKY, shorts=BLUE, shoes=YELLOW, female=True, **_UNIFORM),
    Person("porter", (Hair("cap", BROWN, RED),), top=RED, shorts=NAVY, shoes=YELLOW, skin_tone=2, **_UNIFORM),
    Person("repairman", (Hair("helmet", BROWN, YELLOW),), top=ORANGE, shorts=BLUE, shoes=BROWN, moustache=True, **_UNIFORM),
)
