"""The pictures that are easier to compute than to draw: families of buttons and panels, gauges and light effects.

Each function returns an SVG document, one pixel to a design unit.
"""

import math

INK = "#2B2350"
OUTLINE = 6

# face, bottom edge
PALETTE = {
    "green": ("#5BDB4B", "#2C9C38"),
    "blue": ("#3FA9FF", "#1F6BD0"),
    "orange": ("#FFA928", "#D96D12"),
    "purple": ("#A871FF", "#6D3FD1"),
    "red": ("#FF5D6C", "#C62F4B"),
    "yellow": ("#FFD53D", "#E0961A"),
    "teal": ("#35D6C2", "#16988F"),
    "grey": ("#B4B2CE", "#7F7CA3"),
}
CARD = ("#FFFAEE", "#DDBF98")


def document(width, height, *elements):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{"".join(elements)}</svg>'


def rect(x, y, width, height, radius, fill, opacity=1):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{fill}" opacity="{opacity}"/>'


def path(data, fill, stroke=0):
    return f'<path d="{data}" fill="{fill}" stroke="{INK}" stroke-width="{stroke}" stroke-linejoin="round" stroke-linecap="round"/>'


def polar(centre, radius, degrees):
    """The point at a clock angle (0 is up, clockwise) as path data."""
    angle = math.radians(degrees)
    return f"{centre[0] + radius * math.sin(angle):.2f} {centre[1] - radius * math.cos(angle):.2f}"


def sector(centre, inner, outer, start, end):
    large = int(end - start > 180)
    return (
        f"M{polar(centre, outer, start)}A{outer} {outer} 0 {large} 1 {polar(centre, outer, end)}"
        f"L{polar(centre, inner, end)}A{inner} {inner} 0 {large} 0 {polar(centre, inner, start)}Z"
    )


def slab(width, height, radius, colours, lip):
    """An outlined block with a darker bottom edge: the body of every button and card.

    A clear pixel all round keeps its edge smooth when it is turned.
    """
    face, edge = colours
    inner = (OUTLINE, OUTLINE, width - 2 * OUTLINE)
    return (
        rect(1, 1, width - 2, height - 2, radius + OUTLINE - 1, INK)
        + rect(*inner, height - 2 * OUTLINE, radius, edge)
        + rect(*inner, height - 2 * OUTLINE - lip, radius, face)
    )


def button(colours, width=112):
    return document(width, 96, slab(width, 96, 27, colours, lip=11), rect(14, 11, width - 28, 30, 15, "#fff", 0.26))


def disc(colours):
    shine = '<ellipse cx="70" cy="39" rx="43" ry="26" fill="#fff" opacity=".26"/>'
    return document(140, 150, slab(140, 150, 64, colours, lip=10), shine)


def card():
    return document(112, 120, slab(112, 120, 34, CARD, lip=12))


def panel():
    return document(192, 208, slab(192, 208, 64, CARD, lip=22))


def tile(colours):
    face, edge = colours
    halo = '<circle cx="96" cy="91" r="72" fill="#fff" opacity=".28"/>'
    return document(192, 192, rect(0, 0, 192, 192, 42, edge), rect(0, 0, 192, 181, 42, face), halo)


def ribbon(colours):
    face, edge = colours
    tail = path("M110 46H8L40 98L8 150H130V110Z", edge, 7) + path("M84 122L130 150V110Z", INK, 7)
    band = path("M98 6H302Q318 6 318 22V108Q318 124 302 124H98Q82 124 82 108V22Q82 6 98 6Z", face, 7)
    mirrored = f'<g transform="translate(400) scale(-1 1)">{tail}</g>'
    return document(400, 156, tail, mirrored, band, rect(96, 16, 208, 36, 12, "#fff", 0.24))


def rounded(size, radius):
    """A white shape, to be tinted and stretched."""
    return document(size, size, rect(0, 0, size, size, radius, "#fff"))


def bar_track():
    return document(96, 56, rect(0, 0, 96, 56, 28, INK), rect(7, 7, 82, 42, 21, "#554B86"))


def bar_fill(colours):
    face, edge = colours
    body = rect(0, 0, 64, 42, 21, edge) + rect(0, 0, 64, 36, 18, face)
    return document(64, 42, body, rect(12, 5, 40, 11, 5.5, "#fff", 0.4))


def ring():
    return document(192, 192, '<circle cx="96" cy="96" r="86" fill="none" stroke="#fff" stroke-width="18"/>')


def pad_outline():
    """The dashed line round a pad on the gym's floor: three dashes to a side, and one round each corner."""
    dash = (4 * 264 + 2 * math.pi * 48) / 16
    line = 'fill="none" stroke="#fff" stroke-width="18" stroke-linecap="round"'
    dashes = f'stroke-dasharray="{dash - 40:.2f} 40" stroke-dashoffset="{(dash - 40) / 2 + math.pi * 12:.2f}"'
    return document(384, 384, f'<rect x="12" y="12" width="360" height="360" rx="48" {line} {dashes}/>')


def fading(size, shape):
    """A white shape that fades out from the middle of the picture."""
    gradient = (
        f'<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="{size / 2}" cy="{size / 2}" r="{size / 2}">'
        '<stop offset=".2" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
    )
    return document(size, size, gradient, path(shape, "url(#fade)"))


def glow():
    return fading(128, "M0 0H128V128H0Z")


def rays():
    return fading(640, "".join(sector((320, 320), 1, 320, start, start + 15) for start in range(0, 360, 30)))


def wheel():
    """The reward gauge: five sectors of 32 degrees, the richest in the middle."""
    centre = (300, 300)
    sectors = []
    for index, name in enumerate(("blue", "green", "orange", "green", "blue")):
        face, edge = PALETTE[name]
        start = -80 + 32 * index
        whole = sector(centre, 140, 292, start, start + 32)
        sectors += [path(whole, face), path(sector(centre, 140, 162, start, start + 32), edge), path(whole, "none", 7)]
    return document(600, 300, *sectors)


def dial():
    """The speedometer: seven marks from -102 to 102 degrees."""
    centre = (300, 300)
    face = path(f"M{polar(centre, 292, -112)}A292 292 0 1 1 {polar(centre, 292, 112)}Z", CARD[0], 12)
    hub = rect(236, 236, 128, 128, 64, INK)
    colours = ("teal", "green", "green", "yellow", "orange", "red")
    bands = [path(sector(centre, 228, 272, -102 + 34 * i, -68 + 34 * i), PALETTE[name][0], 5) for i, name in enumerate(colours)]
    marks = [path(f"M{polar(centre, 212, angle)}L{polar(centre, 230, angle)}", "none", 7) for angle in range(-102, 103, 34)]
    return document(600, 420, face, hub, *bands, *marks)
