#include "engine/render/gltf/Accessors.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine::gltf {

namespace {

constexpr std::size_t MOST_ELEMENTS = 1 << 22;

struct Layout {
    int componentType;
    std::size_t components;
    bool normalized;
};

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
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
    default: throw DataError("unknown component type");
    }
}

std::size_t ColumnsOf(const Layout& layout) {
    return (layout.components + 3) / 4;
}

std::vector<Vec4> ReadView(const tinygltf::Model& file, int viewIndex, std::size_t offset, std::size_t count, const Layout& layout) {
    const auto bytes = BytesOf(file, viewIndex);
    const auto& view = file.bufferViews[static_cast<std::size_t>(viewIndex)];
    const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(layout.componentType));
    if (componentSize <= 0) throw DataError("unknown component type");

    const std::size_t size = static_cast<std::size_t>(componentSize) * layout.components;
    const std::size_t stride = view.byteStride ? view.byteStride : size;
    if (count == 0 || count > MOST_ELEMENTS || offset > bytes.size() || (count - 1) * stride + size > bytes.size() - offset)
        throw DataError("reaches outside its buffer");

    std::vector<Vec4> values(count * ColumnsOf(layout), Vec4(0, 0, 0, 1));
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* element = bytes.data() + offset + i * stride;
        for (std::size_t c = 0; c < layout.components; ++c) {
            const float value = ReadComponent(element + c * static_cast<std::size_t>(componentSize), layout);
            if (!std::isfinite(value)) throw DataError("holds something that is not a number");
            values[i * ColumnsOf(layout) + c / 4][static_cast<int>(c % 4)] = value;
        }
    }
    return values;
}

void ApplySparse(const tinygltf::Model& file, const tinygltf::Accessor& accessor, const Layout& layout, std::vector<Vec4>& values) {
    const auto& [count, isSparse, indices, changes] = accessor.sparse;
    const auto places = ReadView(file, indices.bufferView, static_cast<std::size_t>(indices.byteOffset), static_cast<std::size_t>(count),
                                 {indices.componentType, 1, false});
    const auto changed = ReadView(file, changes.bufferView, static_cast<std::size_t>(changes.byteOffset), places.size(), layout);
    // An index counts elements, and each element spans as many entries as it has columns.
    const std::size_t columns = ColumnsOf(layout);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const float place = places[i].x;
        if (place < 0 || place >= static_cast<float>(values.size() / columns)) throw DataError("a sparse index is out of range");
        const auto element = static_cast<std::size_t>(place);
        for (std::size_t column = 0; column < columns; ++column) values[element * columns + column] = changed[i * columns + column];
    }
}

/// What an accessor without a buffer view holds before its sparse changes: zeros, and a 1 for a fourth component that it lacks.
std::vector<Vec4> Zeros(std::size_t count, const Layout& layout) {
    const std::size_t columns = ColumnsOf(layout);
    std::vector<Vec4> values(count * columns, Vec4(0, 0, 0, 1));
    for (std::size_t i = 0; i < values.size(); ++i)
        if ((i % columns + 1) * 4 <= layout.components) values[i].w = 0;
    return values;
}

} // namespace

void ThrowMissing(std::string_view what, int index) {
    throw DataError(fmt::format("there is no {} {}", what, index));
}

std::span<const unsigned char> BytesOf(const tinygltf::Model& file, int bufferView) {
    const auto& view = Element(file.bufferViews, bufferView, "buffer view");
    const std::span bytes = Element(file.buffers, view.buffer, "buffer").data;
    if (view.byteOffset > bytes.size() || view.byteLength > bytes.size() - view.byteOffset)
        throw DataError(fmt::format("buffer view {} reaches outside its buffer", bufferView));
    return bytes.subspan(view.byteOffset, view.byteLength);
}

std::vector<Vec4> ReadAccessor(const tinygltf::Model& file, int index) {
    const auto& accessor = Element(file.accessors, index, "accessor");
    return Within(fmt::format("accessor {}", index), [&] {
        const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        if (components <= 0 || accessor.count > MOST_ELEMENTS) throw DataError("has an impossible type or count");
        const Layout layout{accessor.componentType, static_cast<std::size_t>(components), accessor.normalized};
        auto values = accessor.bufferView < 0 ? Zeros(accessor.count, layout)
                                              : ReadView(file, accessor.bufferView, accessor.byteOffset, accessor.count, layout);
        if (accessor.sparse.isSparse) ApplySparse(file, accessor, layout, values);
        return values;
    });
}

} // namespace engine::gltf
