#pragma once

#include "engine/base/Color.h"
#include "engine/render/Image.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class CanvasStage;
class Texture;

/// A colour as a canvas vertex holds it.
Rgba8 Premultiplied(Color color);

struct CanvasVertex {
    Vec3 position{0}; ///< On the screen: pixels from the top left, z = 0. In the world: a world position.
    Vec2 uv{0};
    Rgba8 color{255}; ///< Premultiplied, so a colour with alpha 0 adds light.
};

/// A rectangle of screen pixels, from the top left.
struct ClipRect {
    Vec2 min{0};
    Vec2 max{0};

    bool operator==(const ClipRect&) const = default;
};

/// How a run of triangles is drawn.
struct Brush {
    const Texture* texture = nullptr; ///< Null for plain colour. It must live until the frame is drawn.
    std::optional<ClipRect> clip{};   ///< Screen canvases only.
    bool overlay = false;             ///< World canvases only: drawn over the scene, whatever stands in front.

    bool operator==(const Brush&) const = default;
};

/// One frame's flat, textured triangles in painting order, seen from both sides. Filling it needs no GL context.
/// Triangles added one after another with the same brush make one run, which is one draw call.
class Canvas {
public:
    /// Triangles, or a stage when `stage` is set.
    struct Run {
        Brush brush;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        const CanvasStage* stage = nullptr;
        std::uint32_t stageMatrix = 0;
    };

    /// Empties it and keeps its memory.
    void Clear();

    /// `indices` count from the first of `vertices`, three to a triangle.
    void AddTriangles(const Brush& brush, std::span<const CanvasVertex> vertices, std::span<const std::uint32_t> indices);
    /// The corners go round the quad.
    void AddQuad(const Brush& brush, const std::array<CanvasVertex, 4>& corners);
    /// A part of the texture on a quad that reaches from `center` by `right` and by `up` to its edges.
    void AddSprite(const Brush& brush, Vec3 center, Vec3 right, Vec3 up, Rgba8 color, Rect uv = {0, 0, 1, 1});
    /// Draws the meshes and particles under `stage` here in the painting order of a screen canvas, without perspective.
    /// `worldToPixels` takes their world x and y to pixels; they are seen along +z.
    void AddStage(const CanvasStage& stage, const Mat4& worldToPixels, std::optional<ClipRect> clip = {});

    const std::vector<Run>& runs() const { return _runs; }
    const std::vector<CanvasVertex>& vertices() const { return _vertices; }
    /// These count from the first of `vertices()`.
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    const Mat4& StageMatrix(const Run& run) const { return _stageMatrices[run.stageMatrix]; }

private:
    std::vector<Run> _runs;
    std::vector<CanvasVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Mat4> _stageMatrices;
};

} // namespace engine
