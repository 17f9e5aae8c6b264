/*
 * Moves widgets over time: tweens run a getter and a setter between two values, a spring shrinks a
 * pressed widget, and a scene object is kept at the widget's centre. The last two are step methods
 * handed to Motions; each returns true while it has more to do.
 */
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Stage.h"
#include "engine/ui/motion/Motions.h"
#include "engine/ui/widgets/Panel.h"

namespace engine::ui {

namespace {

// A pressed button follows a spring that is damped little enough to bounce once when it is let go.
constexpr float PRESSED_SCALE = 0.9f;
constexpr float SPRING_STIFFNESS = 1400;
constexpr float SPRING_DAMPING = 30;
constexpr float SPRING_STEP = 1.0f / 240;

/// A scene object scaled to nothing could not be scaled back.
constexpr float MIN_OBJECT_SCALE = 1e-3f;

template <class T>
Tween& TweenTo(Widget& widget, T (Widget::*get)() const, void (Widget::*set)(T), T to, float seconds) {
    // The start value is read when the outer function is called, not here. At t = 1 the target
    // itself is set, as the sum could miss it by a rounding error.
    return Tween::Start(widget, seconds, [&widget, get, set, to] {
        return [&widget, from = (widget.*get)(), set, to](float t) { (widget.*set)(t == 1 ? to : from + (to - from) * t); };
    });
}

} // namespace

Tween& Widget::TweenMove(Vec2 to, float seconds) {
    return TweenTo(*this, &Widget::position, &Widget::SetPosition, to, seconds);
}

Tween& Widget::TweenMoveX(float to, float seconds) {
    return TweenTo(*this, &Widget::x, &Widget::SetX, to, seconds);
}

Tween& Widget::TweenScale(Vec2 to, float seconds) {
    return TweenTo(*this, &Widget::scale, &Widget::SetScale, to, seconds);
}

Tween& Widget::TweenRotate(float degrees, float seconds) {
    return TweenTo(*this, &Widget::rotation, &Widget::SetRotation, degrees, seconds);
}

Tween& Widget::TweenFade(float alpha, float seconds) {
    return TweenTo(*this, &Widget::alpha, &Widget::SetAlpha, alpha, seconds);
}

void Widget::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) Motions::Start(*this, {this, &Widget::StepSquash});
}

bool Widget::StepSquash(float seconds) {
    const float goal = _pressed ? PRESSED_SCALE : 1;
    // Long frames are cut up, because one step of 1/20 s would make this spring swing wider
    // instead of settling; 0.01 s becomes two full steps and a shorter one.
    while (seconds > 0) {
        const float step = std::min(seconds, SPRING_STEP);
        _squashSpeed += ((goal - _squash) * SPRING_STIFFNESS - _squashSpeed * SPRING_DAMPING) * step;
        _squash += _squashSpeed * step;
        seconds -= SPRING_STEP;
    }
    // Speed counts too: a bouncing spring passes its goal while still moving fast.
    if (std::abs(goal - _squash) > 1e-3f || std::abs(_squashSpeed) > 1e-2f) return true;
    _squash = goal;
    _squashSpeed = 0;
    return false;
}

SceneObject& Widget::displayObject() {
    if (!_displayObject) {
        _displayObject = SceneObject::Create(name);
        _displayObject->KeepAcrossLoads();
        // Done once right away, so that a widget on the screen hands out an object already in
        // place.
        FollowWithDisplayObject();
        Motions::Start(*this, {this, &Widget::StepDisplayObject});
    }
    return *_displayObject;
}

void Widget::FollowWithDisplayObject() {
    const Widget* top = this;
    while (top->_parent) top = top->_parent;
    if (!Stage::IsScreenLayer(*top)) return;

    const glm::mat3 toRoot = GlobalMatrix() / Stage::scaleFactor();
    const Vec2 center = toRoot * Vec3(_size / 2.0f, 1);
    // Column lengths give the scale along each axis; the rotation is not passed on.
    const Vec2 scale = glm::max(Vec2(glm::length(toRoot[0]), glm::length(toRoot[1])), MIN_OBJECT_SCALE);
    _displayObject->SetPosition({center.x, -center.y, 0});
    _displayObject->SetLocalScale({scale.x, scale.y, scale.x});
}

bool Widget::StepDisplayObject() {
    // Under a world panel's object it is the widget that follows.
    if (!_displayObject || _displayObject->parent()) return false;
    FollowWithDisplayObject();
    return true;
}

} // namespace engine::ui
