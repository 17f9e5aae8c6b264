/*
 * Gathers a frame's triangles in shared vertex and index lists, cut into runs in painting order.
 * Quads and sprites end up in AddTriangles, which lengthens the last run if the brush is the same;
 * a stage takes a run of its own.
 */
#include "engine/render/Canvas.h"

namespace engine {

Rgba8 Premultiplied(Color color) {
    const Vec4 straight = glm::clamp(color.vec(), 0.0f, 1.0f);
    // The added half rounds to the nearest step: (1, 0.5, 0, 0.5) becomes (128, 64, 0, 128).
    return Vec4(Vec3(straight) * straight.a, straight.a) * 255.0f + 0.5f;
}

void Canvas::Clear() {
    _runs.clear();
    _vertices.clear();
    _indices.clear();
    _stageMatrices.clear();
}

void Canvas::AddTriangles(const Brush& brush, std::span<const CanvasVertex> vertices, std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    const auto firstVertex = static_cast<std::uint32_t>(_vertices.size());
    // Only the last run may grow: joining an earlier one would change the painting order, and a
    // run's indices must lie together.
    if (_runs.empty() || _runs.back().stage || _runs.back().brush != brush)
        _runs.push_back({.brush = brush, .firstIndex = static_cast<std::uint32_t>(_indices.size())});
    _runs.back().indexCount += static_cast<std::uint32_t>(indices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // With 4 vertices already held, 0, 1, 2 are stored as 4, 5, 6.
    for (const std::uint32_t index : indices) _indices.push_back(firstVertex + index);
}

void Canvas::AddQuad(const Brush& brush, const std::array<CanvasVertex, 4>& corners) {
    static constexpr std::array<std::uint32_t, 6> INDICES{0, 1, 2, 0, 2, 3};
    AddTriangles(brush, corners, INDICES);
}

void Canvas::AddSprite(const Brush& brush, Vec3 center, Vec3 right, Vec3 up, Rgba8 color, Rect uv) {
    const Vec2 min = uv.min();
    const Vec2 max = uv.max();
    // The upper corners take the smaller v, so v grows downwards.
    AddQuad(brush, {{{center - right + up, min, color},
                     {center + right + up, {max.x, min.y}, color},
                     {center + right - up, max, color},
                     {center - right - up, {min.x, max.y}, color}}});
}

void Canvas::AddStage(const CanvasStage& stage, const Mat4& worldToPixels, std::optional<ClipRect> clip) {
    _runs.push_back({.brush = {.clip = clip}, .stage = &stage, .stageMatrix = static_cast<std::uint32_t>(_stageMatrices.size())});
    _stageMatrices.push_back(worldToPixels);
}

} // namespace engine
