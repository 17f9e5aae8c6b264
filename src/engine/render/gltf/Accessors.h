#pragma once

#include "engine/base/DataError.h"
#include "engine/base/Math.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tinygltf {
class Model;
}

namespace engine::gltf {

/// Throws the complaint that `what` refers to something that is not in the file.
[[noreturn]] void ThrowMissing(std::string_view what, int index);

/// An element of one of the file's lists, by an index that came from the file.
template <class T>
const T& Element(const std::vector<T>& list, int index, std::string_view what) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) ThrowMissing(what, index);
    return list[static_cast<std::size_t>(index)];
}

/// Runs `read`, putting `place` in front of any complaint, so that nested calls spell out where a fault lies.
template <class Read>
auto Within(const std::string& place, Read read) {
    try {
        return read();
    } catch (const DataError& error) {
        throw DataError(place + ": " + error.what());
    }
}

std::span<const unsigned char> BytesOf(const tinygltf::Model& file, int bufferView);

/// An accessor's values, however they are stored. Components that it lacks are 0, or 1 for the fourth; a matrix gives each of its columns.
std::vector<Vec4> ReadAccessor(const tinygltf::Model& file, int index);

} // namespace engine::gltf
