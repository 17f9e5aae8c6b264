#pragma once

#include "engine/ui/widgets/Widget.h"

namespace engine::ui {

/// Follows a finger that moves across a widget, for as long as the gesture exists. Distances are in the widget's units.
class SwipeGesture : public Object {
public:
    explicit SwipeGesture(Widget& host);

    /// `onBegin` comes once the finger has really moved, and `onEnd` only after it.
    Signal<> onBegin, onMove, onEnd;

    /// Since the last move.
    Vec2 delta() const { return _delta; }
    /// For each second, smoothed over the last few frames.
    Vec2 velocity() const { return _velocity; }

private:
    void Begin(TouchEvent& touch);
    void Move(TouchEvent& touch);
    void End();

    Ref<Widget> _host;
    Vec2 _last{0};
    Vec2 _delta{0};
    Vec2 _velocity{0};
    double _lastTime = 0;
    bool _isSwiping = false;
};

} // namespace engine::ui
