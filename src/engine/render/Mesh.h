#pragma once

#include "engine/render/Image.h"
#include "engine/render/View.h"

#include <cstdint>
#include <vector>

namespace engine {

/// The triangles of a mesh that share a material. Seen from outside, their corners run anticlockwise.
struct Surface {
    struct Vertex {
        Vec3 position{0};
        Vec3 normal{0};
        /// Where the outline is pushed: the same for all vertices at one position, and shorter than 1 where it thins out.
        Vec3 hull{0};
        Vec2 uv{0};
        Rgba8 color{255};
    };

    /// The joints that carry a vertex, heaviest first.
    struct Influence {
        glm::u16vec4 joints{0};
        Vec4 weights{0};
    };

    /// What a blend shape does to one vertex at full weight.
    struct Shift {
        std::uint32_t vertex = 0;
        Vec3 position{0};
        Vec3 normal{0};
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// One for each vertex, or none.
    std::vector<Influence> influences;
    std::vector<std::vector<Shift>> shapes;
};

/// Geometry as it was modelled. Surface `i` is drawn with a renderer's material `i`.
struct Mesh {
    std::vector<Surface> surfaces;
    Bounds bounds;
};

} // namespace engine
