"""Turns the kit's meshes into Blender's."""

from collections import defaultdict
from math import cos, pi, radians

import bpy

from . import palette
from .material import COLOUR_LAYER
from .maths import Vector

OUTLINE_LAYER = "Outline"  # exported as _OUTLINE


def to_blender(name, mesh, material, unit):
    """Blender's mesh, and for each of its points the index of the one that it came from.

    Points are split at colour borders and creases, because Blender 3.4 exports colours on corners scrambled.
    """
    points = [point * unit for point in mesh.points]
    corners = {}
    faces = [[corners.setdefault((index, colour, normal), len(corners)) for index, normal in zip(face, normals)]
             for face, colour, normals in zip(mesh.faces, mesh.colours, _corner_normals(points, mesh.faces, mesh.crease))]
    indices, colours, normals = zip(*corners)

    data = bpy.data.meshes.new(name)
    data.from_pydata([points[index] for index in indices], [], faces)
    data.polygons.foreach_set("use_smooth", [True] * len(faces))
    if not all(mesh.outlined):
        data.attributes.new(OUTLINE_LAYER, "FLOAT", "POINT").data.foreach_set("value", [mesh.outlined[index] for index in indices])
    _paint(data, colours, material.tints)
    data.use_auto_smooth = True
    data.auto_smooth_angle = pi
    data.normals_split_custom_set_from_vertices(normals)
    if material.texture:
        _project_texture(data)
    data.materials.append(material.to_blender())
    return data, indices


def _paint(data, colours, tints):
    """The game reads a point's alpha as how much of the material's colour it takes."""
    values = {colour: (*palette.linear(colour), float(not tints or colour in tints)) for colour in set(colours)}
    data.color_attributes.new(COLOUR_LAYER, "FLOAT_COLOR", "POINT").data.foreach_set("color", [v for c in colours for v in values[c]])
    data.color_attributes.render_color_index = 0


def _project_texture(data):
    """Lays the texture on from above, once to a world unit."""
    data.uv_layers.new().data.foreach_set("uv", [value for loop in data.loops for value in data.vertices[loop.vertex_index].co.xy])


def _corner_normals(points, faces, crease):
    """Smooth normals weighted by area, so that a rounded box has flat sides and soft edges."""
    areas = [sum(((points[a] - points[face[0]]).cross(points[b] - points[face[0]]) for a, b in zip(face[1:], face[2:])), Vector())
             for face in faces]
    normals = [area.normalized() for area in areas]
    limit = cos(radians(crease))
    faces_at = defaultdict(list)
    for number, face in enumerate(faces):
        for index in face:
            faces_at[index].append(number)

    def smoothed(index, normal):
        total = sum((areas[other] for other in faces_at[index] if normals[other].dot(normal) > limit), Vector())
        return tuple(round(value, 4) for value in total.normalized())

    return [[smoothed(index, normal) for index in face] for face, normal in zip(faces, normals)]
