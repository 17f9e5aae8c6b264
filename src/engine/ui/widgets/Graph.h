#pragma once

#include "engine/base/Color.h"
#include "engine/ui/widgets/Widget.h"

#include <optional>

namespace engine {
class CanvasStage;
}

namespace engine::ui {

enum class GraphShape { Rect, Ellipse };

struct GraphStyle {
    GraphShape shape = GraphShape::Rect;
    Color color{0, 0, 0, 0};
    std::optional<Color> bottomColor; ///< Makes it a gradient.
    float radius = 0;
    float outline = 0; ///< Its width, inside the widget.
    Color outlineColor{0, 0, 0, 1};
};

/// A plain shape. With no colour it still takes touches, marks a place, or hosts a 3D object.
class Graph : public Widget {
public:
    const GraphStyle& style() const { return _style; }
    void SetStyle(const GraphStyle& style) { _style = style; }
    Color color() const { return _style.color; }
    void SetColor(Color color) { _style.color = color; }

    SceneObject* nativeObject() const;
    /// Shows a scene object, its meshes and its particles, at the graph's centre: y is up and one unit of its local position and
    /// scale is a UI unit. The graph destroys it when it is replaced (null only does that) and when the graph is disposed.
    void SetNativeObject(SceneObject* object);

protected:
    void Paint(const Pen& pen) override;

private:
    GraphStyle _style;
    Ref<SceneObject> _nativeObject;
    Ref<CanvasStage> _stage;
};

} // namespace engine::ui
