"""The skeleton that everybody shares, in metres, standing in a T. The left side is +x."""

from kit import Skeleton, Vector

SIDES = ((1, "_L"), (-1, "_R"))

SHOULDER = Vector((0.22, 0, 1.27))
UPPER_ARM = 0.31
FOREARM = 0.28
PALM = 0.055  # from the wrist to the middle of the fist
HIP = Vector((0.125, 0, 0.76))
KNEE_HEIGHT = 0.44
ANKLE_HEIGHT = 0.14
NAPE = Vector((0, 0, 1.44))
HEAD_CENTRE = Vector((0, -0.02, 1.70))
EYE = Vector((0.112, 0, -0.008))  # on the face, from the head's centre
BROW = Vector((0.118, -0.26, 0.106))
TOWEL_ANCHOR = Vector((0, 0.1, 1.2))
TEMPLE = Vector((0.2, -0.1, 0.06))  # just under the skin
MOUTHS = ("smile", "grin", "gasp", "frown")

# How far a fully grown torso pushes the arms out and the head up. The arms slide straight sideways, which is along any bar they hold.
ARM_SPREAD = 0.215
HEAD_LIFT = 0.1
NECK_RAIL_TILT = 25


def make_skeleton(grows):
    """Clips drive joints by name, so those who never grow huge can do without the rails that the arms and head slide on."""
    skeleton = Skeleton()

    def on_rail(name, parent, at, turn):
        """The game slides a joint along its parent's z axis, which is the kit's -y."""
        if not grows:
            return parent
        skeleton.add(f"{name}_rail", parent, at, turn)
        skeleton.add(f"{name}_slide", f"{name}_rail", at)
        return f"{name}_slide"

    skeleton.add("prop", None, (0, 0, 0))
    skeleton.add("hips", None, (0, 0, HIP.z))
    skeleton.add("spine", "hips", (0, 0, 0.92))
    skeleton.add("chest", "spine", (0, 0, 1.1))
    skeleton.add("neck", "chest", (0, 0, 1.34))
    skeleton.add("nape", on_rail("head", "neck", NAPE, (NECK_RAIL_TILT - 90, 0, 0)), NAPE)  # No clip turns it: a prefab may.
    skeleton.add("head", "nape", NAPE)
    skeleton.add("eyes", "head", HEAD_CENTRE + Vector((0, -0.15, EYE.z)))
    for mouth in MOUTHS:
        skeleton.add(mouth, "head", HEAD_CENTRE + Vector((0, -0.25, -0.16)), turn=(24, 0, 0))  # flush with the chin
    for side, suffix in SIDES:
        shoulder = mirrored(SHOULDER, side)
        skeleton.add("brow" + suffix, "head", HEAD_CENTRE + mirrored(BROW, side))
        skeleton.add("sweat" + suffix, "head", HEAD_CENTRE + mirrored(TEMPLE, side))
        skeleton.add("upper_arm" + suffix, on_rail("arm" + suffix, "chest", shoulder, (0, 0, 90 * side)), shoulder)
        skeleton.add("forearm" + suffix, "upper_arm" + suffix, shoulder + Vector((side * UPPER_ARM, 0, 0)))
        skeleton.add("hand" + suffix, "forearm" + suffix, shoulder + Vector((side * (UPPER_ARM + FOREARM), 0, 0)))
        skeleton.add("thigh" + suffix, "hips", mirrored(HIP, side))
        skeleton.add("shin" + suffix, "thigh" + suffix, (side * HIP.x, 0, KNEE_HEIGHT))
        skeleton.add("foot" + suffix, "shin" + suffix, (side * HIP.x, 0, ANKLE_HEIGHT))
    return skeleton


def mirrored(point, side):
    return Vector((side * point[0], point[1], point[2]))
