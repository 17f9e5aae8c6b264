"""What the player and the staff work with. The game shows each tool while it is needed."""

from kit import METRE, Mesh, Model, Vector
from kit.palette import BLUE, NAVY, RED, SKY, STEEL, WHITE, WOOD, YELLOW

from .person import attach
from .rig import FOREARM, PALM, SHOULDER, UPPER_ARM, mirrored

FIST = SHOULDER + Vector((UPPER_ARM + FOREARM + PALM, 0, 0))
HANGING = (0, -90, 0)  # Turns a case so that it hangs from the left hand while that arm is down.
CASE_HEIGHT = 0.36
TOOLBOX = "models/items/toolbox"


def add_mop(model, material):
    mesh = Mesh()
    mesh.rod((0, 0, 0.1), (0, 0, 1.4), 0.028, YELLOW, sides=6, steps=0)
    head = [(0.01, 0), (0.01, 0.3, 0.2), (0.08, 0.24, 0.16, 0, SKY), (0.16, 0.12, 0.09, 0, BLUE), (0.24, 0.07), (0.24, 0)]
    mesh.loft(head, WHITE, sides=10)
    attach(model, "Mop", "prop", Vector(), mesh, material)


def add_repair_kit(model, material):
    hammer = Mesh()
    hammer.rod((0, 0.12, 0), (0, -0.42, 0), 0.03, WOOD, sides=6, steps=0)
    hammer.rod((-0.15, -0.42, 0), (0.15, -0.42, 0), 0.085, STEEL, sides=8, steps=1)
    attach(model, "Hammer", "hand_R", mirrored(FIST, -1), hammer, material)
    attach(model, "ToolboxGrip", "hand_L", FIST, turn=HANGING)
    model.add("ToolboxRest", at=(0.62, -0.2, CASE_HEIGHT))


def save_toolbox(material):
    model = Model(TOOLBOX, METRE)
    model.add("Case", _case(RED, NAVY), material)
    model.save()


def add_medical_kit(model, material):
    mesh = _case(WHITE, RED)
    with mesh.no_outline():
        for size in ((0.2, 0.2, 0.06), (0.2, 0.06, 0.2)):
            mesh.box((0, 0, -0.23), size, RED, steps=0)
    attach(model, "MedicalKit", "hand_L", FIST, mesh, material, HANGING)


def _case(colour, handle):
    """Hangs from its origin."""
    mesh = Mesh()
    mesh.box((0, 0, 0.13 - CASE_HEIGHT), (0.18, 0.42, 0.26), colour, bevel=0.04, steps=1)
    mesh.tube([(0, -0.11, -0.12), (0, -0.09, 0), (0, 0.09, 0), (0, 0.11, -0.12)], 0.022, handle, sides=5)
    return mesh
