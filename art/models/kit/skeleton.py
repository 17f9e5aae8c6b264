"""Joints for skinned meshes."""

import bpy

from .maths import Matrix, place

# Blender's bones run along their y axis. Stood upright, a bone exports as a joint with no rotation.
UPRIGHT = place(turn=(90, 0, 0))
BONE_LENGTH = 0.2


class Skeleton:
    """Named joints, each with its parent and its rest matrix in the model's space."""

    def __init__(self):
        self.parents = {}
        self.rest = {}

    def add(self, name, parent, at, turn=(0, 0, 0)):
        self.parents[name] = parent
        self.rest[name] = place(at, turn)

    def local_rest(self, name):
        parent = self.parents[name]
        return (self.rest[parent].inverted() if parent else Matrix()) @ self.rest[name]

    def to_blender(self, unit):
        rig = bpy.data.objects.new("Rig", bpy.data.armatures.new("Rig"))
        bpy.context.collection.objects.link(rig)
        bpy.context.view_layer.objects.active = rig
        bpy.ops.object.mode_set(mode="EDIT")
        for name, parent in self.parents.items():
            bone = rig.data.edit_bones.new(name)
            bone.tail = (0, BONE_LENGTH, 0)
            bone.matrix = in_units(self.rest[name], unit) @ UPRIGHT
            bone.parent = rig.data.edit_bones[parent] if parent else None
        bpy.ops.object.mode_set(mode="OBJECT")
        return rig


def in_units(matrix, unit):
    """The same placement with its position multiplied."""
    scaled = matrix.copy()
    scaled.translation *= unit
    return scaled
