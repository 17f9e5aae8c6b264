/*
 * Turns shapes in a widget's local units into canvas vertices and brushes. ForChild copies the pen
 * and compounds matrix, scale, alpha and grayness, so a child never alters its parent's pen. Ink
 * puts alpha and grayness into the colours, while the clip travels in the brush.
 */
#include "engine/ui/draw/Pen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::ui {

Pen::Pen(Canvas& canvas, const glm::mat3& matrix, float pixelsPerUnit, bool drawsOverScene)
    : _canvas(&canvas), _matrix(matrix), _pixelsPerUnit(pixelsPerUnit), _restingPixelsPerUnit(pixelsPerUnit),
      _drawsOverScene(drawsOverScene) {}

Pen Pen::ForChild(const glm::mat3& childMatrix, float alpha, bool gray) const {
    Pen child = *this;
    child._matrix = _matrix * childMatrix;
    child._pixelsPerUnit *= std::max(glm::length(childMatrix[0]), glm::length(childMatrix[1]));
    child._alpha *= Clamp01(alpha);
    child._isGray |= gray;
    return child;
}

void Pen::Clip(Vec2 size) {
    const Rect bounds = BoundsOf(_matrix, size);
    ClipRect clip{bounds.min(), bounds.max()};
    if (_clip) clip = {glm::max(clip.min, _clip->min), glm::min(clip.max, _clip->max)};
    // Clips are in canvas coordinates and only shrink. Boxes that miss each other would leave the
    // maximum below the minimum, so it is raised to give an empty clip.
    _clip = ClipRect{clip.min, glm::max(clip.min, clip.max)};
}

Rgba8 Pen::Ink(Color color, bool additive) const {
    const Vec4 straight = glm::clamp(color.vec(), 0.0f, 1.0f);
    const float alpha = straight.a * _alpha;
    const Vec3 rgb = _isGray ? Vec3(Luminance(straight)) : Vec3(straight);
    // White at alpha 0.5 becomes 128 in all four channels, premultiplied and rounded; if additive,
    // its alpha is 0.
    return Rgba8(Vec4(rgb * alpha, additive ? 0 : alpha) * 255.0f + 0.5f);
}

void Pen::Quad(const Texture& texture, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Rgba8 ink) const {
    _canvas->AddQuad(BrushWith(texture), {Vertex(min, uvMin, ink), Vertex({max.x, min.y}, {uvMax.x, uvMin.y}, ink), Vertex(max, uvMax, ink),
                                          Vertex({min.x, max.y}, {uvMin.x, uvMax.y}, ink)});
}

void Pen::Triangles(const Texture& texture, std::span<const CanvasVertex> vertices, std::span<const std::uint32_t> indices) const {
    _canvas->AddTriangles(BrushWith(texture), vertices, indices);
}

void Pen::Objects(const CanvasStage& stage) const {
    _canvas->AddStage(stage, glm::scale(Mat4(1), Vec3(_restingPixelsPerUnit, -_restingPixelsPerUnit, 1)), _clip);
}

Rect BoundsOf(const glm::mat3& matrix, Vec2 size) {
    const Vec2 across = Vec2(matrix[0]) * size.x;
    const Vec2 down = Vec2(matrix[1]) * size.y;
    // Negative parts pull the corner back: size (10, 20) with axes (0, 1) and (-1, 0) starts 20
    // left of the origin and measures 20 by 10.
    const Vec2 min = Vec2(matrix[2]) + glm::min(across, 0.0f) + glm::min(down, 0.0f);
    const Vec2 extent = glm::abs(across) + glm::abs(down);
    return {min.x, min.y, extent.x, extent.y};
}

} // namespace engine::ui
