#pragma once

#include "engine/ui/widgets/Panel.h"

#include <optional>

namespace engine::ui {

/// Moves a panel's content along one axis: under the finger, then coasting, and springing back from beyond the ends.
class Scroller : public Object {
public:
    Scroller(Panel& panel, Scroll direction);

    bool followsTouch = true;
    bool hasInertia = true;
    bool bounces = true;
    /// Comes to rest with an item at the start of the view.
    bool snapsToItem = false;

    Scroll direction() const { return _axis == 0 ? Scroll::Horizontal : Scroll::Vertical; }
    Vec2 viewSize() const { return _panel.size(); }
    Vec2 contentSize() const { return _panel.contentSize(); }
    bool isDragged() const { return _isDragged; }

    /// How far the content has moved, from 0 to `contentSize() - viewSize()`; beyond that only while it bounces.
    Vec2 position() const;
    /// The same from 0 to 1, and 0 where there is nothing to scroll.
    Vec2 fraction() const;
    /// Held within the ends.
    void SetPosition(Vec2 position, bool animated = false);
    /// Scrolls no further than it takes to show all of a child.
    void ScrollTo(const Widget& child, bool animated = false);

    /// The panel calls this when its size or its content has changed.
    void KeepInRange();

private:
    friend class Panel;

    float range() const;
    float StartOf(const Widget& child) const;
    float NearestItem() const;
    void Grab(TouchEvent& touch);
    void Drag(TouchEvent& touch);
    void LetGo();
    bool Step(float seconds);

    Panel& _panel;
    int _axis;
    float _position = 0;
    float _speed = 0;
    std::optional<float> _goal;
    float _grabbedAt = 0;   ///< The finger's place in the panel when the drag began.
    float _grabbedFrom = 0; ///< The position then.
    float _lastPosition = 0;
    bool _isDragged = false;
};

} // namespace engine::ui
