#pragma once

#include "engine/render/gl/Handle.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace engine {
struct DrawStats;
}

namespace engine::gl {

/// A buffer of vertices of one layout, drawn by lists of indices that change from call to call.
class Geometry {
public:
    struct Attribute {
        enum class Type { Floats, UnitBytes };

        int count;
        Type type;
        std::size_t offset;
    };

    /// Attributes take the shader locations 0, 1, 2... in this order. Every draw is counted in `stats`.
    Geometry(std::size_t stride, std::initializer_list<Attribute> attributes, DrawStats& stats);

    /// Discards the vertices and makes room for that many.
    void Reserve(std::size_t vertexCount);
    void Write(std::size_t firstVertex, std::span<const std::byte> vertices);
    /// Discards the vertices and holds just these.
    void Replace(std::span<const std::byte> vertices);

    void Draw(std::span<const std::uint32_t> indices) const;

private:
    std::size_t _stride;
    DrawStats& _stats;
    Handle _layout{Handle::Kind::VertexArray};
    Handle _vertices{Handle::Kind::Buffer};
    Handle _indices{Handle::Kind::Buffer};
};

} // namespace engine::gl
