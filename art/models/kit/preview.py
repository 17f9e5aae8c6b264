"""A quick picture of Blender's scene, for judging shapes. The game's viewer shows the real shading."""

from math import radians, sin

import bpy

from . import palette
from .maths import Vector, place

FIELD_OF_VIEW = 30


def render(path, pitch=22, yaw=-25, size=512):
    scene = bpy.context.scene
    bpy.context.view_layer.update()
    meshes = [node for node in scene.objects if node.type == "MESH" and not node.hide_render]
    corners = [node.matrix_world @ Vector(corner) for node in meshes for corner in node.bound_box]
    low, high = (Vector([pick(corner[axis] for corner in corners) for axis in range(3)]) for pick in (min, max))
    distance = 0.5 * (high - low).length / sin(radians(FIELD_OF_VIEW / 2))

    scene.camera = bpy.data.objects.new("Preview", bpy.data.cameras.new("Preview"))
    scene.collection.objects.link(scene.camera)
    scene.camera.data.angle = radians(FIELD_OF_VIEW)
    scene.camera.data.clip_start, scene.camera.data.clip_end = distance / 10, distance * 3
    scene.camera.matrix_world = place((low + high) / 2, (90 - pitch, 0, yaw)) @ place((0, 0, distance))

    scene.world = bpy.data.worlds.new("Preview")
    scene.world.color = palette.linear(palette.SKY)
    scene.render.engine = "BLENDER_WORKBENCH"
    scene.display.render_aa = "FXAA"
    scene.display.shading.color_type = "TEXTURE" if bpy.data.images else "VERTEX"
    scene.display.shading.show_backface_culling = True
    scene.display.shading.show_specular_highlight = False
    scene.view_settings.view_transform = "Standard"
    scene.view_settings.exposure = 0.8
    scene.render.resolution_x = scene.render.resolution_y = size
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)
