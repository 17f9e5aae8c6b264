"""Materials. Colour comes from the mesh, so most models need only one."""

from dataclasses import dataclass

import bpy

from . import palette
from .assets import ASSETS

COLOUR_LAYER = "Colour"


@dataclass(frozen=True)
class Material:
    """How the game draws a mesh."""

    name: str
    shading: str = "world"  # "world", "people" or "unlit"
    outline: float = 0.0  # in world units
    cast_shadow: bool = True
    colour: str = palette.WHITE  # multiplies the mesh's colours
    alpha: float = 1.0
    double_sided: bool = False
    texture: str = ""  # the resource path of a picture
    tints: tuple = ()  # when given, only these of the mesh's colours are multiplied

    def to_blender(self):
        if self.name in bpy.data.materials:
            return bpy.data.materials[self.name]
        material = bpy.data.materials.new(self.name)
        material["shading"] = self.shading
        material["outline"] = self.outline
        material["castShadow"] = int(self.cast_shadow)
        material.use_backface_culling = not self.double_sided
        material.blend_method = "BLEND" if self.alpha < 1 else "OPAQUE"
        material.use_nodes = True
        surface = material.node_tree.nodes["Principled BSDF"]
        surface.inputs["Base Color"].default_value = (*palette.linear(self.colour), 1)
        surface.inputs["Alpha"].default_value = self.alpha
        if self.texture:
            picture = material.node_tree.nodes.new("ShaderNodeTexImage")
            picture.image = bpy.data.images.load(str(ASSETS / f"{self.texture}.png"))
            material.node_tree.links.new(picture.outputs["Color"], surface.inputs["Base Color"])
        return material


WORLD = Material("world")
OUTLINED = Material("outlined", outline=0.014)
UNLIT = Material("unlit", shading="unlit", cast_shadow=False)
GLASS = Material("glass", alpha=0.35, cast_shadow=False)
