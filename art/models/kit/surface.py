"""Turns the kit's meshes into Blender's."""

from collections import defaultdict
from math import cos, pi, radians

import bpy

from . import palette
from .material import COLOUR_LAYER
from .maths import Vector

CREASE = cos(radians(62))  # Faces that meet more sharply than this keep a hard edge.


def to_blender(name, mesh, material, unit):
    data = bpy.data.meshes.new(name)
    points = [point * unit for point in mesh.points]
    if material.swatches:
        _fill_with_swatches(data, points, mesh, material.swatches)
    else:
        _fill_with_colours(data, points, mesh)
        if material.texture:
            _project_texture(data)
    data.materials.append(material.to_blender())
    return data


def _fill(data, points, faces):
    data.from_pydata(points, [], faces)
    data.polygons.foreach_set("use_smooth", [True] * len(faces))


def _fill_with_swatches(data, points, mesh, swatches):
    """Keeps the points as they are, which skins and blend shapes rely on."""
    _fill(data, points, mesh.faces)
    cells = [(swatches.index(colour) + 0.5) / len(swatches) for face, colour in zip(mesh.faces, mesh.colours) for _ in face]
    data.uv_layers.new().data.foreach_set("uv", [value for u in cells for value in (u, 0.5)])


def _fill_with_colours(data, points, mesh):
    """Splits points at colour borders and creases, because Blender 3.4 exports colours on corners scrambled."""
    corners = {}
    faces = [[corners.setdefault((index, colour, normal), len(corners)) for index, normal in zip(face, normals)]
             for face, colour, normals in zip(mesh.faces, mesh.colours, _corner_normals(points, mesh.faces))]
    _fill(data, [points[index] for index, _, _ in corners], faces)
    layer = data.color_attributes.new(COLOUR_LAYER, "FLOAT_COLOR", "POINT")
    layer.data.foreach_set("color", [value for _, colour, _ in corners for value in (*palette.linear(colour), 1)])
    data.color_attributes.render_color_index = 0
    data.use_auto_smooth = True
    data.auto_smooth_angle = pi
    data.normals_split_custom_set_from_vertices([normal for _, _, normal in corners])


def _project_texture(data):
    """Lays the texture on from above, once to a world unit."""
    data.uv_layers.new().data.foreach_set("uv", [value for loop in data.loops for value in data.vertices[loop.vertex_index].co.xy])


def _corner_normals(points, faces):
    """Smooth normals weighted by area, so that a rounded box has flat sides and soft edges."""
    areas = [sum(((points[a] - points[face[0]]).cross(points[b] - points[face[0]]) for a, b in zip(face[1:], face[2:])), Vector())
             for face in faces]
    normals = [area.normalized() for area in areas]
    faces_at = defaultdict(list)
    for number, face in enumerate(faces):
        for index in face:
            faces_at[index].append(number)

    def smoothed(index, normal):
        total = sum((areas[other] for other in faces_at[index] if normals[other].dot(normal) > CREASE), Vector())
        return tuple(round(value, 4) for value in total.normalized())

    return [[smoothed(index, normal) for index in face] for face, normal in zip(faces, normals)]
