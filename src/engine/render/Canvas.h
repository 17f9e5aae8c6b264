#pragma once

#include "engine/render/Image.h"

#include <glm/mat4x4.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class CanvasStage;
class Texture;

struct CanvasVertex {
    glm::vec3 position{0}; ///< On the screen: pixels from the top left, z = 0. In the world: a world position.
    glm::vec2 uv{0};
    Rgba8 color{255}; ///< Premultiplied, so a colour with alpha 0 adds light.
};

/// A rectangle of screen pixels, from the top left.
struct ClipRect {
    glm::vec2 min{0};
    glm::vec2 max{0};

    bool operator==(const ClipRect&) const = default;
};

/// How a run of triangles is drawn.
struct Brush {
    const Texture* texture = nullptr; ///< Null for plain colour. It must live until the frame is drawn.
    std::optional<ClipRect> clip{};   ///< Screen canvases only.
    bool overlay = false;             ///< World canvases only: drawn over the scene, whatever stands in front.
};

/// One frame's flat, textured triangles in painting order, seen from both sides. Filling it needs no GL context.
/// The renderer merges runs into few draw calls, and moves a run ahead of others only where they do not overlap.
class Canvas {
public:
    /// Triangles, or a stage when `stage` is set.
    struct Run {
        Brush brush;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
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
    /// Draws the meshes and particles under `stage` here in the painting order of a screen canvas, without perspective.
    /// `worldToPixels` takes their world x and y to pixels; they are seen along +z.
    void AddStage(const CanvasStage& stage, const glm::mat4& worldToPixels, std::optional<ClipRect> clip = {});

    const std::vector<Run>& runs() const { return _runs; }
    const std::vector<CanvasVertex>& vertices() const { return _vertices; }
    /// These count from the first of `vertices()`.
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    const glm::mat4& StageMatrix(const Run& run) const { return _stageMatrices[run.stageMatrix]; }

private:
    std::vector<Run> _runs;
    std::vector<CanvasVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<glm::mat4> _stageMatrices;
};

} // namespace engine
