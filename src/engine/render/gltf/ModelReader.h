#pragma once

#include "engine/render/Model.h"

#include <string_view>

namespace engine::gltf {

/// From the bytes of a .glb file. Throws a `DataError` that says where in it the fault lies.
Model ReadModel(std::string_view bytes);

} // namespace engine::gltf
