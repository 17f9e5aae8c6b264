/*
 * Reads numbers out of a glTF file's buffers into Vec4 entries, checking every index and range
 * that the file supplies. ReadAccessor works out the layout, takes the base values from a buffer
 * view or from zeros, and then lays sparse changes over them. A matrix fills one entry per column,
 * so the result can be longer than the accessor's count. Faults surface as DataError with the
 * accessor's index in front.
 */
#include "engine/render/gltf/Accessors.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine::gltf {

namespace {

// Bounds the memory that a file can ask for. It also stays below 2^24, up to which a float holds
// every whole number exactly; ApplySparse relies on this for its indices.
constexpr std::size_t MOST_ELEMENTS = 1 << 22;

struct Layout {
    int componentType;
    std::size_t components;
    bool normalized;
    /// Those of a matrix, each of which is an entry of its own; 1 for a scalar or a vector.
    std::size_t columns = 1;

    std::size_t rows() const { return components / columns; }
};

// Copies the bytes because a value in the file may lie unaligned. Normalized integers are divided
// by their type's maximum, so an unsigned byte of 51 becomes 0.2.
template <class T>
float ReadAs(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? static_cast<float>(value) / static_cast<float>(std::numeric_limits<T>::max()) : static_cast<float>(value);
}

float ReadComponent(const unsigned char* bytes, const Layout& layout) {
    switch (layout.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<std::int8_t>(bytes, layout.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<std::uint8_t>(bytes, layout.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<std::int16_t>(bytes, layout.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<std::uint16_t>(bytes, layout.normalized);
    // The normalized flag is ignored for 32-bit integers and floats.
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
    default: throw DataError("unknown component type");
    }
}

std::vector<Vec4> ReadView(const tinygltf::Model& file, int viewIndex, std::size_t offset, std::size_t count, const Layout& layout) {
    const auto bytes = BytesOf(file, viewIndex);
    // BytesOf has already checked this index.
    const auto& view = file.bufferViews[static_cast<std::size_t>(viewIndex)];
    const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(layout.componentType));
    if (componentSize <= 0) throw DataError("unknown component type");

    // A matrix's columns start on four-byte boundaries, which pads those of bytes and shorts.
    const std::size_t columnSize = static_cast<std::size_t>(componentSize) * layout.rows();
    // A 3 x 3 matrix of bytes has columns of 3 bytes that start 4 apart, so it takes 12 bytes.
    const std::size_t columnStride = layout.columns > 1 ? (columnSize + 3) / 4 * 4 : columnSize;
    const std::size_t size = columnStride * layout.columns;
    // A stride of 0 in the file means that elements follow each other closely.
    const std::size_t stride = view.byteStride ? view.byteStride : size;
    // The order matters: a count of 0 would wrap in count - 1, and an offset past the end would
    // wrap in the last subtraction. The last element needs only its own size: 3 elements of 12
    // bytes at a stride of 16 need 44 bytes, not 48.
    if (count == 0 || count > MOST_ELEMENTS || offset > bytes.size() || (count - 1) * stride + size > bytes.size() - offset)
        throw DataError("reaches outside its buffer");

    std::vector<Vec4> values(count * layout.columns, Vec4(0, 0, 0, 1));
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t column = 0; column < layout.columns; ++column) {
            const unsigned char* entry = bytes.data() + offset + i * stride + column * columnStride;
            for (std::size_t row = 0; row < layout.rows(); ++row) {
                const float value = ReadComponent(entry + row * static_cast<std::size_t>(componentSize), layout);
                if (!std::isfinite(value)) throw DataError("holds something that is not a number");
                values[i * layout.columns + column][static_cast<int>(row)] = value;
            }
        }
    }
    return values;
}

void ApplySparse(const tinygltf::Model& file, const tinygltf::Accessor& accessor, const Layout& layout, std::vector<Vec4>& values) {
    const auto& [count, isSparse, indices, changes] = accessor.sparse;
    // Indices are read as scalars without normalizing, so each arrives as a plain number in x.
    const auto places = ReadView(file, indices.bufferView, static_cast<std::size_t>(indices.byteOffset), static_cast<std::size_t>(count),
                                 {indices.componentType, 1, false});
    const auto changed = ReadView(file, changes.bufferView, static_cast<std::size_t>(changes.byteOffset), places.size(), layout);
    // An index counts elements, and each element spans as many entries as it has columns.
    const std::size_t columns = layout.columns;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const float place = places[i].x;
        if (place < 0 || place >= static_cast<float>(accessor.count)) throw DataError("a sparse index is out of range");
        const auto element = static_cast<std::size_t>(place);
        // With four columns, element 2 replaces entries 8 to 11.
        for (std::size_t column = 0; column < columns; ++column) values[element * columns + column] = changed[i * columns + column];
    }
}

/// What an accessor without a buffer view holds before its sparse changes: zeros, and a 1 for a fourth component that it lacks.
std::vector<Vec4> Zeros(std::size_t count, const Layout& layout) {
    return std::vector(count * layout.columns, Vec4(0, 0, 0, layout.rows() < 4 ? 1 : 0));
}

/// How many columns a matrix of the type has, or 1.
std::size_t ColumnsOf(int type) {
    switch (type) {
    case TINYGLTF_TYPE_MAT2: return 2;
    case TINYGLTF_TYPE_MAT3: return 3;
    case TINYGLTF_TYPE_MAT4: return 4;
    default: return 1;
    }
}

} // namespace

void ThrowMissing(std::string_view what, int index) {
    throw DataError(fmt::format("there is no {} {}", what, index));
}

// The span points into the file's own buffer, so it is valid only while the model lives and its
// data stays unchanged.
std::span<const unsigned char> BytesOf(const tinygltf::Model& file, int bufferView) {
    const auto& view = Element(file.bufferViews, bufferView, "buffer view");
    const std::span bytes = Element(file.buffers, view.buffer, "buffer").data;
    // Subtracting after the first test avoids a sum of offset and length that could overflow.
    if (view.byteOffset > bytes.size() || view.byteLength > bytes.size() - view.byteOffset)
        throw DataError(fmt::format("buffer view {} reaches outside its buffer", bufferView));
    return bytes.subspan(view.byteOffset, view.byteLength);
}

std::vector<Vec4> ReadAccessor(const tinygltf::Model& file, int index) {
    const auto& accessor = Element(file.accessors, index, "accessor");
    return Within(fmt::format("accessor {}", index), [&] {
        const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        // The count is checked here too, because zeros are allocated without any bytes in the file
        // to back them.
        if (components <= 0 || accessor.count > MOST_ELEMENTS) throw DataError("has an impossible type or count");
        const Layout layout{accessor.componentType, static_cast<std::size_t>(components), accessor.normalized, ColumnsOf(accessor.type)};
        auto values = accessor.bufferView < 0 ? Zeros(accessor.count, layout)
                                              : ReadView(file, accessor.bufferView, accessor.byteOffset, accessor.count, layout);
        if (accessor.sparse.isSparse) ApplySparse(file, accessor, layout, values);
        return values;
    });
}

} // namespace engine::gltf
