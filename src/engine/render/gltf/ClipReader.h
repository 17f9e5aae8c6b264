#pragma once

#include "engine/render/Clip.h"

namespace tinygltf {
class Model;
struct Animation;
} // namespace tinygltf

namespace engine::gltf {

/// Throws `DataError`.
Clip ReadClip(const tinygltf::Model& file, const tinygltf::Animation& animation);

} // namespace engine::gltf
