"""The two rides of the workout, in their four looks, and the weights that the avatar holds."""

from kit import METRE, OUTLINED, Model, write_json

from .finishes import FINISHES
from .machine import make_model, make_prefab
from .mechanisms import bike
from .parts import barbell, dumbbell
from .racks import squat_rack


def build():
    for finish in FINISHES:
        # The rack stands still: the avatar takes its barbell away.
        make_model(f"models/rides/squat_rack_{finish.grade}", squat_rack(finish, 1.0), OUTLINED, animated=False).save()
        make_model(f"models/rides/bike_{finish.grade}", bike(finish, 1.0), OUTLINED).save()
        _weight(f"barbell_{finish.grade}", barbell(finish))
    for finish in FINISHES[:3]:
        _weight(f"dumbbell_{finish.grade}", dumbbell(finish))
    _write_prefab("squat_rack", "SquatRack", {"FitnessModelControl": {"obj_G": "Good", "fitnessObj": "Good/Barbell"}})
    _write_prefab("bike", "Bike", {"Animator": {"controller": "animators/rides/bike"},
                                   "FitnessModelControl": {"obj_G": "Good", "fitnessAnim": "."}})


def _write_prefab(kind, name, components):
    looks = [(f"models/rides/{kind}_{finish.grade}", components) for finish in FINISHES]
    write_json(f"prefabs/rides/{kind}", make_prefab(name, (0, 0, 0), looks))


def _weight(name, mesh):
    model = Model(f"models/items/{name}", METRE)
    model.add("Weight", mesh, OUTLINED)
    model.save()
