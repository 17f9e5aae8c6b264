"""The emoji, as sheets from which an effect picks one at random. Each is drawn about the origin of a square 64 wide."""

CELL = 128
INK = "#2B2350"


def line(path, colour=INK, width=3):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def shape(path, fill):
    return f'<path d="{path}" fill="{fill}"/>'


def dot(x, y, radius, fill):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}" stroke="none"/>'


def placed(body, x, y, scale=1.0):
    return f'<g transform="translate({x},{y}) scale({scale})">{body}</g>'


def pair(right):
    return right + f'<g transform="scale(-1,1)">{right}</g>'


def face(*features, colour="#FFD53D"):
    return f'<circle r="27" fill="{colour}"/>' + "".join(features)


HEART = shape("M0 25C-38 2-28-24-13-24Q-4-24 0-14Q4-24 13-24C28-24 38 2 0 25Z", "#FF5D6C")
STAR = shape("M0-26l8 16 18 3-13 13 3 18-16-8-16 8 3-18-13-13 18-3z", "#FFF27A")
DROP = shape("M0-8Q7 2 5 5T-5 5T0-8Z", "#8FDCFF")

OPEN_EYE = dot(10, -6, 3.6, INK)
OPEN_EYES = pair(OPEN_EYE)
HAPPY_EYES = pair(line("M5-4q5-9 10 0"))
SHUT_EYES = pair(line("M5-5q5 5 11 0"))
SCREWED_EYES = pair(line("M16-11L6-6l10 4"))
WINK = OPEN_EYE + line("M-15-5q5-6 10 0")
SHADES = pair(shape("M0-10h21q0 13-10 13T2-7H0z", INK))
CROSS_BROWS = pair(line("M4-8l13-7"))
WORRIED_BROWS = pair(line("M5-16l11 4", width=2.4))
CHEEKS = pair(dot(18, 5, 4.5, "#FF9A8B"))

SMILE = line("M-12 8q12 13 24 0")
GRIN = shape("M-15 6h30q-2 14-15 14T-15 6z", "#FFFFFF")
LAUGH = shape("M-13 5h26q0 16-13 16T-13 5z", "#C62F4B")
TONGUE = shape("M-1 13h11v4a5.5 5.5 0 0 1-11 0z", "#FF86B3")
FROWN = line("M-10 16q10-11 20 0")
WOBBLE = line("M-12 14q4-5 8 0t8 0t8 0")
WAIL = shape("M-9 19q0-13 9-13t9 13z", "#C62F4B")
TEETH = shape("M-12 9h24v9h-24z", "#FFFFFF") + line("M-4 9v9M4 9v9", width=2)

SHEETS = {
    "joy": [
        face(OPEN_EYES, SMILE), face(HAPPY_EYES, GRIN), face(SCREWED_EYES, LAUGH), face(WINK, TONGUE, SMILE), face(SHADES, SMILE),
        face(pair(placed(HEART, 11, -7, 0.36)), LAUGH), face(pair(placed(STAR, 11, -7, 0.42)), GRIN), face(CHEEKS, HAPPY_EYES, SMILE),
        face(CHEEKS, OPEN_EYES, LAUGH),
    ],
    "sad": [
        face(OPEN_EYES, WORRIED_BROWS, FROWN), face(SHUT_EYES, WAIL, pair(placed(DROP, 16, 8))),
        face(SCREWED_EYES, WOBBLE), face(SHUT_EYES, WORRIED_BROWS, FROWN, placed(DROP, 22, -16, 1.2)),
    ],
    "angry": [face(placed(OPEN_EYES, 0, 4), CROSS_BROWS, mouth, colour=colour) for mouth, colour in ((FROWN, "#FF8A2B"), (TEETH, "#FF5D6C"))],
    "good": [HEART, STAR, face(HAPPY_EYES, GRIN), face(SHADES, GRIN), face(WINK, SMILE)],
    "food": [
        shape("M0-14C28-30 36 24 6 26L0 24-6 26C-36 24-28-30 0-14Z", "#FF4757") + shape("M0-14q0-14 14-14q-2 12-14 14z", "#7BE05A"),
        shape("M12-24l6-2q16 46-42 48l-3-6Q14 12 12-24z", "#FFD53D"),
        line("M2-12l4-16h10", width=4) + shape("M-16-12h32l-5 39h-22z", "#FF86B3") + shape("M-19-16h38v7h-38z", "#FFFFFF"),
    ],
    "heal": [shape("M-8-24h16v16h16v16H8v16H-8V8h-16V-8h16z", "#5BDB4B")],
}


def sheet(pictures):
    """The pictures in one row."""
    cells = "".join(placed(picture, CELL * (number + 0.5), CELL / 2, CELL / 64) for number, picture in enumerate(pictures))
    return f'<g stroke="{INK}" stroke-width="2.6" stroke-linejoin="round" stroke-linecap="round">{cells}</g>'
