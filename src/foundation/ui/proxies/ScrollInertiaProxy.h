#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale {

/// Replaces a scrolling panel's own coasting by one that tracks the speed of the drag.
class ScrollInertiaProxy final : public engine::Object {
public:
    explicit ScrollInertiaProxy(ui::Panel& component);
    void Dispose();

    /// Multiplies the speed when the finger lifts.
    float velocityRatio = 1.1f;
    /// The share of the speed that is left after a second.
    float decelerationRate = 0.35f;

private:
    void OnTouchBegin();
    void OnTouchEnd();
    void OnUpdate();
    void Coast(float seconds);
    /// For each axis, whether the content is at either end.
    glm::bvec2 AtEdge() const;

    engine::Ref<ui::Panel> _component;
    engine::Vec2 _prePosition{0};
    engine::Vec2 _velocity{0};
    bool _inertiaScroll = false;
};

} // namespace pumvale
