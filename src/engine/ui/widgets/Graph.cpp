/*
 * Paints a rectangle or ellipse, with optional outline and gradient, and can host a scene object
 * above it. Paint turns the style into concentric rings, from the outer edge inwards, which become
 * a single triangle mesh. A hosted object is parented to the graph's display object and drawn
 * through a CanvasStage there, after the shape.
 */
#include "engine/ui/widgets/Graph.h"

#include "engine/render/CanvasStage.h"
#include "engine/ui/draw/Pen.h"

#include <numbers>

namespace engine::ui {

namespace {

constexpr int MAX_CORNER_SEGMENTS = 16;

/// Builds a rounded rectangle from the outside in, as rings of vertices that are joined by strips and closed by a fan.
class RingMesh {
public:
    RingMesh(const Pen& pen, Vec2 size, Vec2 radius) : _pen(pen), _size(size), _radius(radius) {
        const float radiusInPixels = std::max(radius.x, radius.y) * pen.pixelsPerUnit();
        // Segments per corner grow with the square root of the radius on screen: 16 pixels give
        // 1.5 * 4 = 6.
        const int segments = std::clamp(static_cast<int>(1.5f * std::sqrt(radiusInPixels)), 1, MAX_CORNER_SEGMENTS);
        for (int i = 0; i <= segments; ++i) {
            const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / static_cast<float>(segments);
            _arc[i] = {std::cos(angle), std::sin(angle)};
        }
        _arcLength = segments + 1;
        // The buffers are static, so a new mesh wipes the one before; each must be drawn before
        // the next is started.
        _vertices.clear();
        _indices.clear();
    }

    void AddRing(float inset, Color top, Color bottom) {
        // A negative inset grows the ring beyond the box. A large one collapses it to the centre
        // instead of turning it inside out.
        const Vec2 half = glm::max(_size / 2.0f - inset, 0.0f);
        const Vec2 radius = glm::clamp(_radius - inset, Vec2(0), half);
        const Vec4 topInk(_pen.Ink(top)), bottomInk(_pen.Ink(bottom));
        const Vec2 uv = Atlas::white().uvMin;
        for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
            for (int i = 0; i < _arcLength; ++i) {
                // Two of the corners mirror the quarter arc along one axis, which reverses its
                // direction. Reading it backwards there keeps the whole ring running one way
                // round.
                const Vec2 way = _arc[corner.x == corner.y ? i : _arcLength - 1 - i];
                const Vec2 point = _size / 2.0f + corner * (half - radius + radius * way);
                _vertices.push_back(_pen.Vertex(point, uv, Rgba8(Lerp(topInk, bottomInk, point.y / _size.y))));
            }
        }
        // Every ring has the same number of vertices, so vertex i pairs with vertex i of the ring
        // before. The first ring has nothing to join, and the modulo closes the loop.
        const std::uint32_t count = ringLength(), inner = innermost();
        for (std::uint32_t i = 0; inner > 0 && i < count; ++i) {
            const std::uint32_t a = inner + i, b = inner + (i + 1) % count;
            _indices.insert(_indices.end(), {a - count, b - count, b, a - count, b, a});
        }
    }

    void Draw(bool isFilled) {
        const std::uint32_t first = innermost();
        // The fan starts at the ring's own first vertex, which works because the shape is convex.
        // Without a fill the middle stays open.
        for (std::uint32_t i = 2; isFilled && i < ringLength(); ++i) _indices.insert(_indices.end(), {first, first + i - 1, first + i});
        _pen.Triangles(*Atlas::white().texture, _vertices, _indices);
    }

private:
    std::uint32_t ringLength() const { return 4 * _arcLength; }
    std::uint32_t innermost() const { return static_cast<std::uint32_t>(_vertices.size()) - ringLength(); }

    // Shared, so that drawing allocates nothing.
    static inline std::vector<CanvasVertex> _vertices;
    static inline std::vector<std::uint32_t> _indices;

    const Pen& _pen;
    Vec2 _size;
    Vec2 _radius;
    std::array<Vec2, MAX_CORNER_SEGMENTS + 1> _arc{};
    int _arcLength = 0;
};

void PaintShape(const Pen& pen, Vec2 size, const GraphStyle& style) {
    const Color top = style.color, bottom = style.bottomColor.value_or(top);
    const bool isFilled = top.a > 0 || bottom.a > 0;
    if ((!isFilled && style.outline <= 0) || size.x <= 0 || size.y <= 0) return;

    const Vec2 radius =
        style.shape == GraphShape::Ellipse ? size / 2.0f : Vec2(glm::clamp(style.radius, 0.0f, std::min(size.x, size.y) / 2));
    // Edges fade over one pixel, but those of a square box stay hard, so that boxes can meet without a seam.
    const float fade = radius.x > 0 ? 0.5f / pen.pixelsPerUnit() : 0;
    const Color clear{0, 0, 0, 0};
    // Rings must go from the outside in. With a fade of 0.25 and an outline of 3 they lie at
    // -0.25, 0.25, 2.75 and 3.25, so each change of colour is spread over 0.5 units. With no fade
    // the last two coincide and the change is sharp.
    RingMesh mesh(pen, size, radius);
    if (fade > 0) mesh.AddRing(-fade, clear, clear);
    if (style.outline > 0) {
        mesh.AddRing(fade, style.outlineColor, style.outlineColor);
        // For an outline thinner than two fades, the maximum keeps this ring from falling outside
        // the one before.
        mesh.AddRing(std::max(style.outline - fade, fade), style.outlineColor, style.outlineColor);
    }
    mesh.AddRing(std::max(style.outline, 0.0f) + fade, top, bottom);
    mesh.Draw(isFilled);
}

} // namespace

SceneObject* Graph::nativeObject() const {
    return _nativeObject;
}

void Graph::SetNativeObject(SceneObject* object) {
    // Setting the same object again must not destroy it.
    if (_nativeObject && _nativeObject.get() != object) {
        _nativeObject->SetActive(false);
        _nativeObject->Destroy();
    }
    _nativeObject = object;
    if (!object) return;

    SceneObject& holder = displayObject();
    _stage = holder.GetComponent<CanvasStage>();
    if (!_stage) _stage = holder.AddComponent<CanvasStage>();
    object->SetParent(&holder, false);
    object->SetLocalPosition(Vec3(0));
}

void Graph::Paint(const Pen& pen) {
    PaintShape(pen, size(), _style);
    if (!_nativeObject || !_stage) return;
    FollowWithDisplayObject();
    pen.Objects(*_stage);
}

} // namespace engine::ui
