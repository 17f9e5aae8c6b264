"""The gym's seven machines, each in three looks that can also be broken. Forty stand in the gym, so they are light."""

from kit import Material, write_json
from kit.palette import BLUE, GREEN, NAVY, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, YELLOW

from . import mechanisms, racks
from .finishes import gym_finishes
from .machine import make_model, make_prefab, wreck

DETAIL = 0.5
MATERIAL = Material("machine", outline=0.024)
KINDS = {
    "bench_press": (racks.bench_press, gym_finishes(NAVY, ORANGE, BLUE)),
    "squat": (racks.squat_rack, gym_finishes(NAVY, PINK, YELLOW)),
    "butterfly": (mechanisms.butterfly, gym_finishes(WHITE, TEAL, RED)),
    "bike": (mechanisms.bike, gym_finishes(WHITE, GREEN, ORANGE)),
    "dumbbell_lie": (racks.incline_bench, gym_finishes(WHITE, PURPLE, YELLOW)),
    "dumbbell_stand": (racks.dumbbell_stand, gym_finishes(NAVY, RED, TEAL)),
    "treadmill": (mechanisms.treadmill, gym_finishes(WHITE, BLUE, ORANGE)),
}


def build():
    for kind, (make, finishes) in KINDS.items():
        controller = f"animators/machines/{kind}"
        components = {"Animator": {"controller": controller},
                      "FitnessModelControl": {"obj_G": "Good", "obj_P": "Broken", "fitnessAnim": "."}}
        looks = []
        for finish in finishes:
            machine = make(finish, DETAIL)
            model = make_model(f"models/machines/{kind}_{finish.grade}", machine, MATERIAL)
            model.add("Broken", wreck(machine), MATERIAL)
            model.save()
            looks.append((model.resource, components))
        prefab = make_prefab(kind.title().replace("_", ""), machine.seat, looks)
        for look in prefab["children"][:len(looks)]:
            look["overrides"] = {"Broken": {"active": False}}
        write_json(f"prefabs/machines/{kind}", prefab)
        write_json(controller, _controller(looks[0][0]))


def _controller(clips):
    """A machine starts and stops in the same frame as its user, with no fade, and so keeps time with them."""
    return {"clips": [clips], "parameters": {"isWork": "bool", "isLoop": "bool", "trg": "trigger"}, "start": "Idle",
            "states": {"Idle": {"clip": "idle", "transitions": [{"to": "Work", "when": ["isWork"], "fade": 0}]},
                       "Work": {"clip": "work", "transitions": [{"to": "Idle", "when": ["!isWork"], "fade": 0}]}}}
