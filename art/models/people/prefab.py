"""The prefabs that tell the game which of a person's nodes is what. They are written with the models, so the two cannot disagree."""

from kit import METRE, Vector

from .cast import SKIN_TONES, skin_material
from .muscles import GROUPS
from .rig import ARM_SPREAD, HEAD_LIFT

GLOW = {"speed": 1.6, "glowColor": "#FFF27A"}
SLIDE_SPEED = 4
SLIDES = {"arm_L": ARM_SPREAD, "arm_R": ARM_SPREAD, "head": HEAD_LIFT}
TOWEL_GROWTH = Vector((1.35, 1.36, 1.42))  # The towel's anchor grows with the chest, which would otherwise swallow it.
PLAYER_POWER = 0.5
STAFF_BELLY = 30
LOOK_UP = 13

# A weight's looks are three for the bench, and then those for standing up.
BARBELL_LOOKS = [f"models/items/barbell_{grade}" for grade in (0, 1, 2, 0, 1, 2, 3)]
DUMBBELL_LOOKS = [f"models/items/dumbbell_{grade}" for grade in (0, 1, 2, 0, 1, 2)]


class Prefab:
    def __init__(self, person, model, controller):
        self.person = person
        self.model = model
        self.components = {"Animator": {"controller": f"animators/people/{controller}"}}
        self.overrides = {}

    def to_json(self):
        return {"name": self.person.name.title().replace("_", ""), "model": self.model.resource, "components": self.components,
                "overrides": self.overrides}

    def override(self, node, **changes):
        self.overrides.setdefault(f"**/{node}", {}).update(changes)

    def add_looks(self):
        hair = [f"Hair{number}" for number in range(len(self.person.hair))]
        materials = [f"materials/{skin_material(tone, self.person.close_up).name}" for tone in range(len(SKIN_TONES))]
        self.components["SkinControl"] = {"skinList": [{"skinType": "Hair", "lstObj": [f"**/{name}" for name in hair]}],
                                          "skinnedMesh": "**/Body", "materials": materials,
                                          "headRender": "**/Head", "headMaterials": materials}
        for name in hair[1:]:
            self.override(name, active=False)

    def add_muscles(self, muscles):
        groups = {group: [f"**/{muscle.name}" for muscle in muscles if muscle.group == group] for group in GROUPS}
        for muscle in muscles:
            fields = {"muscleType": muscle.group, "mintScale": _scale(muscle.smallest), "targetScale": [1, 1, 1], "mesh": ".", **GLOW}
            # A customer's muscles are switched on by the first machine that trains them.
            self.override(muscle.name, active=self.person.close_up, scale=fields["mintScale"], components={"Muscle": fields})
        if self.person.close_up:
            groups["Spine"].append("**/TowelAnchor")
            self.override("TowelAnchor", components={"Muscle": {"muscleType": "Spine", "targetScale": _scale(TOWEL_GROWTH)}})
        control = {"lstMuscleList": [{"lstMuscle": paths} for paths in groups.values()], "bodySkinMeshRender": "**/Body"}
        self.components.update({"WomanMuscle": control} if self.person.female else {"ManMuscle": {**control, "isMirror": True}})
        self._set_shapes([0, 100, 0] if self.person.female else [100])

    def add_slides(self):
        """Lets the shoulders push the arms apart and the head up."""
        for name, distance in SLIDES.items():
            fields = {"minTf": "../Start", "maxTf": "../End", "target": "../../../**/Shoulder_L", "speed": SLIDE_SPEED}
            self.override(f"{name}_rail", children=[{"name": "Start"}, {"name": "End", "position": self._along_rail(distance)}])
            self.override(f"{name}_slide", components={"LocationAdaptation": fields})

    def add_hands(self):
        anchors = [{"itemType": "Drinks", "transform": "**/BottleAnchor"}, {"itemType": "Towel", "transform": "**/TowelAnchor"}]
        self.components["HandItemControl"] = {"itemPosInfoArray": anchors}

    def add_weights(self):
        weights = {"Barbell": BARBELL_LOOKS, "Dumbbell_Left": DUMBBELL_LOOKS, "Dumbbell_Right": DUMBBELL_LOOKS}
        for kind, models in weights.items():
            looks = [{"name": f"Look{number}", "model": model, "active": False} for number, model in enumerate(models)]
            fields = {"itemType": kind, "skinObjs": [look["name"] for look in looks]}
            self.override(kind, active=False, components={"HandItem": fields}, children=looks)
        self.components["HandItemControl"]["lstHandItem"] = [f"**/{kind}" for kind in weights]

    def suit_the_gym(self):
        """Its camera looks down on a crowd: faces tip up to be seen, and a blob is shadow enough."""
        self.override("nape", rotation=[-LOOK_UP, 0, 0])
        self.components["BlobShadow"] = {}

    def fix_build(self, muscles):
        """For those who never train: the player is fit, and the staff a little soft."""
        self._set_shapes([0 if muscles else STAFF_BELLY])
        for muscle in muscles:
            power = 0 if muscle.group == "Spine" else PLAYER_POWER
            self.override(muscle.name, scale=_scale(muscle.smallest.lerp(Vector((1, 1, 1)), power)))
        for name, distance in SLIDES.items() if muscles else ():
            self.override(f"{name}_slide", position=self._along_rail(distance * PLAYER_POWER))

    def _along_rail(self, distance):
        return [0, 0, round(distance * self.person.bulk * METRE, 3)]

    def _set_shapes(self, weights):
        self.override("Body", components={"MeshRenderer": {"shapes": weights}})


def _scale(scale):
    return [round(value, 3) for value in scale.xzy]
