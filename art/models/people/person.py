"""Puts a person's model together."""

from kit import METRE, Model

from .body import blend_shapes, make_body
from .hair import make_hair
from .head import make_head
from .rig import HEAD_CENTRE, make_skeleton


def assemble(person, muscles):
    model = Model(f"models/people/{person.name}", METRE, make_skeleton(grows=person.close_up))
    model.add_skin("Body", make_body(person), person.material, blend_shapes(person))
    model.add_skin("Head", make_head(person), person.material)
    for number, hair in enumerate(person.hair):
        attach(model, f"Hair{number}", "head", HEAD_CENTRE, make_hair(hair, person.detail), person.material)
    for muscle in muscles:
        attach(model, muscle.name, muscle.joint, muscle.pivot, muscle.mesh, person.material)
    return model


def attach(model, name, joint, at, mesh=None, material=None, turn=(0, 0, 0)):
    """Adds a node to a joint, at a place given in the model's space."""
    model.add(name, mesh, material, parent=joint, at=model.skeleton.rest[joint].inverted() @ at, turn=turn)
