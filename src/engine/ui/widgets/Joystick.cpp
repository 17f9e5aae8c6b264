/*
 * Turns a drag into a lean of length 0 to 1, measured from where the finger came down. Once
 * released, further moves are ignored until the next touch begins.
 */
#include "engine/ui/widgets/Joystick.h"

namespace engine::ui {

Joystick::Joystick() {
    SetSolid(true);
    onTouchBegin += {this, &Joystick::Grab};
    onTouchMove += {this, &Joystick::Drag};
    onTouchEnd += {this, &Joystick::Release};
}

void Joystick::Release() {
    _isHeld = false;
    Lean(Vec2(0));
    if (Widget* base = GetChild("base")) base->SetShift(Vec2(0));
}

void Joystick::Grab(TouchEvent& touch) {
    _isHeld = true;
    _center = GlobalToLocal(touch.position);
    // Puts the base's centre under the finger, whatever its origin.
    if (Widget* base = GetChild("base")) base->SetShift(_center - base->position() - base->size() * (0.5f - base->origin()));
}

void Joystick::Drag(TouchEvent& touch) {
    if (!_isHeld) return;
    const Vec2 pull = GlobalToLocal(touch.position) - _center;
    // With a reach of 110, a pull of 55 leans 0.5 and one of 220 leans 1. The 1 prevents division
    // by zero.
    Lean(pull / std::max({glm::length(pull), _reach, 1.0f}));
}

void Joystick::Lean(Vec2 lean) {
    _lean = lean;
    if (Widget* knob = GetChild("knob")) knob->SetShift(lean * _reach);
}

} // namespace engine::ui
