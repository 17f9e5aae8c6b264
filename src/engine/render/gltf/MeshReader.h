#pragma once

#include "engine/render/Mesh.h"

namespace tinygltf {
class Model;
struct Mesh;
} // namespace tinygltf

namespace engine::gltf {

/// glTF's x runs the other way.
inline Vec3 ToWorldAxes(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

/// glTF's colours are linear; alpha stays as it is.
Vec4 ToSrgb(Vec4 linear);

/// A surface for each primitive. Throws `DataError`.
Mesh ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source);

} // namespace engine::gltf
