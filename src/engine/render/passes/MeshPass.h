#pragma once

#include "engine/render/gl/Program.h"
#include "engine/render/gl/Target.h"
#include "engine/render/passes/VertexStore.h"

#include <map>
#include <span>

namespace engine {

class ShadowPass;
struct Lighting;

/// Draws meshes with toon shading and outlines, in as few calls as their materials allow.
class MeshPass {
public:
    struct Setting {
        /// Already bound.
        const gl::Target& target;
        const View& view;
        const Lighting& lighting;
        /// Null for no shadows.
        const ShadowPass* shadows;
    };

    /// Both take items sorted from near to far.
    void DrawOpaque(std::span<const DrawItem> items, const Setting& setting);
    void DrawTransparent(std::span<const DrawItem> items, const Setting& setting);

private:
    /// What triangles must have in common to share a call.
    struct Style {
        const gl::Geometry* geometry;
        const Texture* texture;
        Vec2 tiling;
        Vec2 scroll;
        bool isPerson;
        bool isOutline;

        static Style Of(const DrawItem& item, const Material& material, bool isOutline);
        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        std::vector<std::uint32_t> indices;
    };

    std::vector<std::uint32_t>& IndicesFor(const Style& style, bool keepOrder);
    void DrawBatches(const Setting& setting);
    void Apply(const Style& style, const Setting& setting);

    /// Only the first `_batchCount` are in use; the others keep their memory.
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
    /// Compiled on first use, by whether they are for outlines, textured, shadowed and fogged.
    std::map<std::array<bool, 4>, gl::Program> _programs;
};

} // namespace engine
