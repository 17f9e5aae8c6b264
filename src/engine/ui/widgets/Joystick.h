#pragma once

#include "engine/ui/widgets/Panel.h"

namespace engine::ui {

/// An on-screen stick. Its child "base" jumps to wherever the finger comes down, and "knob" leans after the finger.
class Joystick : public Panel {
public:
    Joystick();

    /// From -1 to 1, to the right and upwards; together never longer than 1.
    float horizontal() const { return _lean.x; }
    float vertical() const { return -_lean.y; }
    bool isHeld() const { return _isHeld; }
    /// As if the finger had lifted: the rest of this touch is ignored.
    void Release();

    /// How far the finger moves for a full lean, in UI units.
    float reach() const { return _reach; }
    void SetReach(float reach) { _reach = reach; }

private:
    void Grab(TouchEvent& touch);
    void Drag(TouchEvent& touch);
    void Lean(Vec2 lean);

    Vec2 _center{0};
    Vec2 _lean{0};
    float _reach = 110;
    bool _isHeld = false;
};

} // namespace engine::ui
