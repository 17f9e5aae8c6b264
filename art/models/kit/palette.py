"""The game's colours."""

WHITE = "#FFFFFF"
CREAM = "#FFF1C9"
STEEL = "#D9E2F2"
GREY = "#A9B4DD"
SLATE = "#626B92"
NAVY = "#3B4470"
INK = "#2B2350"
RED = "#FF4757"
ORANGE = "#FF8A2B"
YELLOW = "#FFCB2E"
GOLD = "#FFB41F"
LIME = "#7BE05A"
GREEN = "#4CCB5A"
TEAL = "#2CC5B4"
MINT = "#49CFC0"
SKY = "#8FDCFF"
BLUE = "#2F7BF5"
PURPLE = "#9466F2"
LILAC = "#C9B2FF"
PINK = "#FF86B3"
ROSE = "#FFB3CC"
WOOD = "#E9A45C"
BROWN = "#84462A"


def channels(colour):
    """Red, green and blue, each from 0 to 1."""
    return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))


def linear(colour):
    """The colour in linear light, as Blender and glTF store it."""
    return tuple(((c + 0.055) / 1.055) ** 2.4 if c > 0.04045 else c / 12.92 for c in channels(colour))


def mix(a, b, t):
    return "#" + "".join(f"{round(255 * (x + (y - x) * t)):02X}" for x, y in zip(channels(a), channels(b)))


def lighter(colour, amount=0.3):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.25):
    """Towards the ink and not towards black, which would look dirty."""
    return mix(colour, INK, amount)
