"""Everybody's model and prefab, and the materials of their skin."""

from math import degrees

from kit import Vector, aim, write_json

from . import cast, tools
from .motions.resting import BOTTLE_HEADING, BOTTLE_HEIGHT, LIPS
from .muscles import make_muscles
from .person import assemble, attach
from .prefab import Prefab
from .rig import TOWEL_ANCHOR, mirrored


def build():
    for person in cast.ATHLETES + cast.CUSTOMERS:
        _save(_trainee(person))
    for person in (cast.PLAYER, *cast.STAFF):
        _save(_worker(person))
    tools.save_toolbox(cast.STAFF[0].material)
    for close_up in (True, False):
        for tone in range(len(cast.SKIN_TONES)):
            skin = cast.skin_material(tone, close_up)
            write_json(f"materials/{skin.name}", {"color": skin.colour, "shading": skin.shading, "outline": skin.outline})


def _trainee(person):
    muscles = make_muscles(person)
    model = assemble(person, muscles)
    bottle = aim(LIPS + BOTTLE_HEADING * BOTTLE_HEIGHT, LIPS)
    attach(model, "BottleAnchor", "head", bottle.translation, turn=[degrees(angle) for angle in bottle.to_euler()])
    attach(model, "TowelAnchor", "chest", TOWEL_ANCHOR)

    prefab = Prefab(person, model, "athlete" if person.close_up else "customer")
    prefab.add_looks()
    prefab.add_muscles(muscles)
    prefab.add_hands()
    if person.close_up:
        attach(model, "Barbell", "prop", Vector())
        attach(model, "Dumbbell_Left", "hand_L", tools.FIST)
        attach(model, "Dumbbell_Right", "hand_R", mirrored(tools.FIST, -1))
        prefab.add_weights()
        prefab.add_slides()
        prefab.components["AnimationEvent"] = {}
    else:
        prefab.suit_the_gym()
    return prefab


def _worker(person):
    is_player = person is cast.PLAYER
    muscles = make_muscles(person) if is_player else []
    model = assemble(person, muscles)
    prefab = Prefab(person, model, "worker")
    prefab.fix_build(muscles)
    prefab.suit_the_gym()
    if is_player or person.name == "cleaner":
        tools.add_mop(model, person.material)
    if is_player or person.name == "repairman":
        tools.add_repair_kit(model, person.material)
        prefab.override("Hammer", active=False)
        prefab.override("ToolboxGrip", children=[{"name": "Toolbox", "model": tools.TOOLBOX, "active": not is_player}])
    if is_player:
        tools.add_medical_kit(model, person.material)
        for tool in ("Mop", "MedicalKit"):
            prefab.override(tool, active=False)
    return prefab


def _save(prefab):
    prefab.model.save()
    write_json(f"prefabs/people/{prefab.person.name}", prefab.to_json())
