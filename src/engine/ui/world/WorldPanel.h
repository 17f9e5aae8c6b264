#pragma once

#include "engine/base/Event.h"
#include "engine/render/Painter.h"

#include <string>

namespace engine::ui {

class Panel;
class Widget;

using quonCalleeEnableInPlayMode = Event<>;

/// Shows widgets in the scene. Each child of its root is drawn in the x-y plane of its `displayObject()`, with its origin at that object,
/// so move, turn, scale and layer the object, not the widget. A child with a sorting order above 0 is drawn over all that stands in front.
/// They take no touches.
class WorldPanel final : public Painter {
public:
    static constexpr float UI_UNITS_PER_WORLD_UNIT = 100;

    /// The resource path of a package to add first, if any.
    std::string packagePath;
    /// Raised once, when the panel is first enabled and has made its root.
    quonCalleeEnableInPlayMode OnEnableInPlayMode;

    /// Null until then.
    Panel* ui() const;

    /// The panel's local point of a world position, with y downwards.
    Vec3 WorldToLocal(Vec3 world) const;
    /// Puts the widget's display object there, and gives the widget the x and y of `WorldToLocal` as its position.
    void Place(Widget& widget, Vec3 world);

    void Describe(Fields& field) override;
    void Paint(Canvas& canvas, const View& view) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct Seen {
        Widget* widget;
        float depth;
    };

    Ref<Panel> _root;
    std::vector<Seen> _inSight; ///< Only good while painting; kept for its memory.
};

} // namespace engine::ui
