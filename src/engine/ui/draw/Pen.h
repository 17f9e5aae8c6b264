#pragma once

#include "engine/base/Color.h"
#include "engine/render/Canvas.h"
#include "engine/ui/draw/Atlas.h"

namespace engine::ui {

/// Draws into a canvas in one widget's local units, with the fading, graying and clipping of the widget and all its ancestors.
class Pen {
public:
    /// `matrix` takes (x, y, 1) to the canvas, where a unit covers `pixelsPerUnit` of the screen.
    Pen(Canvas& canvas, const glm::mat3& matrix, float pixelsPerUnit, bool drawsOverScene = false);

    Pen ForChild(const glm::mat3& childMatrix, float alpha = 1, bool gray = false) const;
    /// Keeps all that follows within the upright box round a local rectangle.
    void Clip(Vec2 size);

    float pixelsPerUnit() const { return _pixelsPerUnit; }
    /// The same without the scaling of widgets: a steadier measure for what is costly to make in another size.
    float restingPixelsPerUnit() const { return _restingPixelsPerUnit; }
    float alpha() const { return _alpha; }
    bool isGray() const { return _isGray; }

    /// A colour as vertices take it.
    Rgba8 Ink(Color color, bool additive = false) const;
    CanvasVertex Vertex(Vec2 local, Vec2 uv, Rgba8 ink) const { return {_matrix * Vec3(local, 1), uv, ink}; }

    void Quad(const Sprite& sprite, Vec2 min, Vec2 max, Rgba8 ink) const {
        Quad(*sprite.texture, min, max, sprite.uvMin, sprite.uvMax, ink);
    }
    void Quad(const Texture& texture, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Rgba8 ink) const;
    void Triangles(const Texture& texture, std::span<const CanvasVertex> vertices, std::span<const std::uint32_t> indices) const;
    /// The scene objects of a stage, which stand at (x, -y) in the root's units.
    void Objects(const CanvasStage& stage) const;

private:
    Brush BrushWith(const Texture& texture) const { return {.texture = &texture, .clip = _clip, .overlay = _drawsOverScene}; }

    Canvas* _canvas;
    glm::mat3 _matrix;
    std::optional<ClipRect> _clip;
    float _pixelsPerUnit;
    float _restingPixelsPerUnit;
    float _alpha = 1;
    bool _isGray = false;
    bool _drawsOverScene;
};

/// How light a colour looks.
inline float Luminance(Vec3 color) {
    return glm::dot(color, Vec3(0.299f, 0.587f, 0.114f));
}

/// The upright box round a rectangle from (0, 0) to `size`, once moved by `matrix`.
Rect BoundsOf(const glm::mat3& matrix, Vec2 size);

} // namespace engine::ui
