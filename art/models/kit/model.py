"""A model: named nodes, a skin and clips, saved as one .glb file."""

import bpy

from . import preview, surface
from .assets import asset_file
from .material import WORLD
from .maths import Matrix, place
from .skeleton import BONE_LENGTH, UPRIGHT, in_units

FRAME_RATE = 30
CHANNELS = ("location", "rotation_quaternion", "scale")


class Model:
    """Making one clears Blender's scene, so finish and save a model before starting the next.

    Every position given to it is multiplied by `unit`: pass METRE to model in metres.
    """

    preview_folder = None

    def __init__(self, resource, unit=1.0, skeleton=None):
        bpy.ops.wm.read_factory_settings(use_empty=True)
        bpy.context.scene.render.fps = FRAME_RATE
        self.resource = resource
        self.unit = unit
        self.skeleton = skeleton
        self.rig = skeleton.to_blender(unit) if skeleton else None
        self.nodes = {}
        self._origins = {}
        self._triangles = 0

    def add(self, name, mesh=None, material=WORLD, parent=None, at=(0, 0, 0), turn=(0, 0, 0), scale=1):
        """Adds a node, placed relative to the node or joint named as its parent. Without a mesh it is an anchor or a group.

        Blender wants every name once. Where the game wants one twice, prefix it: "Left/Pane" is saved as "Pane".
        """
        if name in self.nodes:
            raise ValueError(f"{self.resource} has two nodes named {name}")
        data, self._origins[name] = surface.to_blender(name, mesh, material, self.unit) if mesh else (None, ())
        node = bpy.data.objects.new(name, data)
        bpy.context.collection.objects.link(node)
        node.rotation_mode = "QUATERNION"
        matrix = in_units(place(at, turn, scale), self.unit)
        if self._is_joint(parent):
            node.parent, node.parent_type, node.parent_bone = self.rig, "BONE", parent
            matrix = Matrix.Translation((0, -BONE_LENGTH, 0)) @ UPRIGHT.inverted() @ matrix  # A bone's child hangs from its tail.
        elif parent:
            node.parent = self.nodes[parent]
            if node.parent.parent_bone:
                raise ValueError(f"Blender 3.4 would not export {name}, because its parent hangs from a joint")
        node.matrix_basis = matrix
        self.nodes[name] = node
        self._triangles += mesh.triangles if mesh else 0
        return name

    def add_skin(self, name, mesh, material, shapes=None):
        """Adds a mesh that the skeleton bends. Each blend shape is a function from a point and its weights to its new place."""
        node = self.nodes[self.add(name, mesh, material)]
        node.parent = self.rig
        node.modifiers.new("Rig", "ARMATURE").object = self.rig
        groups = {joint: node.vertex_groups.new(name=joint) for joint in self.skeleton.parents}
        origins = self._origins[name]
        for index, origin in enumerate(origins):
            for joint, weight in mesh.weights[origin].items():
                if weight > 0:
                    groups[joint].add([index], weight, "REPLACE")
        if shapes:
            node.shape_key_add(name="Basis")
            for shape, move in shapes.items():
                points = [move(mesh.points[origin], mesh.weights[origin]) * self.unit for origin in origins]
                node.shape_key_add(name=shape, from_mix=False).data.foreach_set("co", [value for point in points for value in point])

    def add_clip(self, name, seconds, pose, keys=None, channels=lambda node: CHANNELS):
        """Samples pose(t), with t from 0 to 1, which gives {node or joint: its matrix relative to its parent}.

        `channels` says which of a node's channels the clip drives; the game is free to set the others.
        """
        keys = keys or round(seconds * FRAME_RATE / 2)
        poses = [pose(key / keys) for key in range(keys + 1)]
        frames = [seconds * FRAME_RATE * key / keys for key in range(keys + 1)]
        actions = {}
        for node in poses[0]:
            owner, prefix = (self.rig, f'pose.bones["{node}"].') if self._is_joint(node) else (self.nodes[node], "")
            if owner not in actions:
                actions[owner] = bpy.data.actions.new(name)
            tracks = _split([self._basis(node, sample[node]) for sample in poses])
            for channel in channels(node):
                _add_curves(actions[owner], prefix + channel, node, frames, tracks[channel])
        for owner, action in actions.items():
            track = (owner.animation_data or owner.animation_data_create()).nla_tracks.new()
            track.name = name  # Tracks of one name export as one clip.
            track.strips.new(name, 0, action)
            track.mute = True  # It is exported all the same, and the nodes are saved at rest.

    def pose(self, matrices):
        """Holds one pose, for a preview."""
        for node, matrix in matrices.items():
            (self.rig.pose.bones[node] if self._is_joint(node) else self.nodes[node]).matrix_basis = self._basis(node, matrix)

    def save(self):
        path = asset_file(self.resource, "glb")
        bpy.ops.export_scene.gltf(filepath=str(path), export_format="GLB", export_extras=True,
                                  export_attributes=True, export_force_sampling=False, export_frame_range=False)
        self._drop_name_prefixes(path)
        meshes = sum(node.type == "MESH" for node in self.nodes.values())
        print(f"made {self.resource}: {self._triangles} triangles in {meshes} meshes")
        if self.preview_folder and meshes:
            preview.render(self.preview_folder / f"{self.resource.replace('/', '_')}.png")

    def _drop_name_prefixes(self, path):
        """Rewrites the file's JSON chunk at the same length, so that nothing else in it moves."""
        prefixed = [name for name in self.nodes if "/" in name]
        if not prefixed:
            return
        content = path.read_bytes()
        for name in prefixed:
            quoted = f'"{name}"'.encode()
            content = content.replace(quoted, f'"{name.rpartition("/")[2]}"'.encode().ljust(len(quoted)))
        path.write_bytes(content)

    def _is_joint(self, name):
        return self.skeleton is not None and name in self.skeleton.parents

    def _basis(self, node, matrix):
        """A matrix relative to the parent, as Blender wants it: for a bone, relative to its rest and along its own axes."""
        if not self._is_joint(node):
            return in_units(matrix, self.unit)
        return UPRIGHT.inverted() @ in_units(self.skeleton.local_rest(node).inverted() @ matrix, self.unit) @ UPRIGHT


def _split(matrices):
    """Matrices as a track for each channel, with rotations that take the short way from key to key."""
    tracks = dict(zip(CHANNELS, zip(*(matrix.decompose() for matrix in matrices))))
    rotations = tracks["rotation_quaternion"]
    for before, rotation in zip(rotations, rotations[1:]):
        if before.dot(rotation) < 0:
            rotation.negate()
    return tracks


def _add_curves(action, path, group, frames, values):
    keys = [(frame, [round(component, 5) for component in value]) for frame, value in zip(frames, values)]
    if all(value == keys[0][1] for _, value in keys):
        keys = [keys[0], keys[-1]]
    for axis in range(len(values[0])):
        curve = action.fcurves.new(path, index=axis, action_group=group)
        curve.keyframe_points.add(len(keys))
        for point, (frame, value) in zip(curve.keyframe_points, keys):
            point.co, point.interpolation = (frame, value[axis]), "LINEAR"
        curve.update()
