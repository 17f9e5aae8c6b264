#include "engine/render/Canvas.h"

namespace engine {

void Canvas::Clear() {
    _runs.clear();
    _vertices.clear();
    _indices.clear();
    _stageMatrices.clear();
}

void Canvas::AddTriangles(const Brush& brush, std::span<const CanvasVertex> vertices, std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    const auto firstVertex = static_cast<std::uint32_t>(_vertices.size());
    _runs.push_back({.brush = brush,
                     .firstVertex = firstVertex,
                     .vertexCount = static_cast<std::uint32_t>(vertices.size()),
                     .firstIndex = static_cast<std::uint32_t>(_indices.size()),
                     .indexCount = static_cast<std::uint32_t>(indices.size())});
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices) _indices.push_back(firstVertex + index);
}

void Canvas::AddQuad(const Brush& brush, const std::array<CanvasVertex, 4>& corners) {
    static constexpr std::array<std::uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
    AddTriangles(brush, corners, kIndices);
}

void Canvas::AddStage(const CanvasStage& stage, const glm::mat4& worldToPixels, std::optional<ClipRect> clip) {
    _runs.push_back({.brush = {.clip = clip}, .stage = &stage, .stageMatrix = static_cast<std::uint32_t>(_stageMatrices.size())});
    _stageMatrices.push_back(worldToPixels);
}

} // namespace engine
