/*
 * Scrolls a panel along one axis by touch or by request. The touch handlers and SetPosition only
 * set the position, speed and goal; Step, run through Motions, carries the movement on from there.
 * While dragging, Step measures the finger's speed; afterwards it coasts on that speed, and then
 * settles on a goal. A goal takes effect only once the speed has died away, so whoever sets one
 * also clears the speed.
 */
#include "engine/ui/touch/Scroller.h"

#include "engine/ui/motion/Motions.h"

namespace engine::ui {

namespace {

// In UI units and seconds. A rate says how fast a difference dies away.
constexpr float DRAG_THRESHOLD = 20;
constexpr float RESTING_SPEED = 20;
constexpr float CATCHING_SPEED = 300;
constexpr float OVERSHOOT_SHARE = 0.4f;
constexpr float SPEED_TRACKING_RATE = 25;
constexpr float COASTING_RATE = 3;
constexpr float BRAKING_RATE = 35;
constexpr float SETTLING_RATE = 14;

// The share of a difference that is left after this time. Shares multiply, so two short steps
// decay as much as one long one; at a rate of 14, half is left after 0.05 seconds.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

} // namespace

Scroller::Scroller(Panel& panel, Scroll direction) : _panel(panel), _axis(direction == Scroll::Horizontal ? 0 : 1) {
    panel.onTouchBegin += {this, &Scroller::Grab};
    panel.onTouchMove += {this, &Scroller::Drag};
    panel.onTouchEnd += {this, &Scroller::LetGo};
}

Vec2 Scroller::position() const {
    return _axis == 0 ? Vec2(_position, 0) : Vec2(0, _position);
}

Vec2 Scroller::fraction() const {
    // Content that fits in the view has a range of 0, which must not be divided by.
    return range() > 0 ? glm::clamp(position() / range(), 0.0f, 1.0f) : Vec2(0);
}

void Scroller::SetPosition(Vec2 position, bool animated) {
    const float goal = glm::clamp(position[_axis], 0.0f, range());
    _speed = 0;
    _goal.reset();
    if (animated) {
        _goal = goal;
        Motions::Start(_panel, {this, &Scroller::Step});
    } else {
        _position = goal;
    }
}

void Scroller::ScrollTo(const Widget& child, bool animated) {
    const float padding = _panel.arrangement().padding[_axis];
    const float start = StartOf(child);
    // The start already lies one padding before the child, so two are added to reach one padding
    // beyond it.
    const float end = start + child.size()[_axis] + 2 * padding;
    // Moves no further than needed. In a view of 300, a child from 490 to 610 brings position 0 to
    // 310 and 600 to 490, but leaves 400 alone. A child larger than the view shows its start.
    SetPosition(Vec2(std::min(start, std::max(_position, end - viewSize()[_axis]))), animated);
}

void Scroller::KeepInRange() {
    // A drag or a coasting list is left alone, as it may be past the end on purpose and Step
    // brings it back.
    if (_goal)
        _goal = std::min(*_goal, range());
    else if (!_isDragged && _speed == 0)
        _position = glm::clamp(_position, 0.0f, range());
}

float Scroller::range() const {
    return std::max(contentSize()[_axis] - viewSize()[_axis], 0.0f);
}

float Scroller::StartOf(const Widget& child) const {
    // The origin is a share of the child's size, so this finds its near edge whatever point its
    // position refers to.
    return (child.position() - child.size() * child.origin() - _panel.arrangement().padding)[_axis];
}

float Scroller::NearestItem() const {
    // The end of the range is a candidate too, so a list can rest there even when no item starts
    // at it.
    float nearest = range();
    for (const Widget* child : _panel.children())
        if (std::abs(StartOf(*child) - _position) < std::abs(nearest - _position)) nearest = StartOf(*child);
    return glm::clamp(nearest, 0.0f, range());
}

void Scroller::Grab(TouchEvent& touch) {
    _grabbedAt = _panel.GlobalToLocal(touch.position)[_axis]; // It may start to follow while this touch lasts.
    if (!followsTouch) return;
    // A finger that stops a fast list does not mean the item that happens to be under it.
    touch.cancelsClick |= std::abs(_speed) > CATCHING_SPEED;
    _speed = 0;
}

void Scroller::Drag(TouchEvent& touch) {
    if (!followsTouch) return;
    const float finger = _panel.GlobalToLocal(touch.position)[_axis];
    if (!_isDragged) {
        if (std::abs(finger - _grabbedAt) < DRAG_THRESHOLD) return;
        _isDragged = touch.cancelsClick = true;
        // Step measures speed from the last position, so it must start here or the first step
        // would see a jump. An old goal would pull the list away after release.
        _grabbedFrom = _lastPosition = _position;
        _goal.reset();
        Motions::Start(_panel, {this, &Scroller::Step});
    }
    const float wanted = _grabbedFrom + _grabbedAt - finger;
    // With a range of 500, a wanted 600 becomes 540 if the list bounces and 500 if not.
    _position = glm::mix(glm::clamp(wanted, 0.0f, range()), wanted, bounces ? OVERSHOOT_SHARE : 0);
}

void Scroller::LetGo() {
    _isDragged = false;
    if (!hasInertia) _speed = 0;
    // This runs after a mere tap as well, so a list that Grab stopped between items still settles.
    Motions::Start(_panel, {this, &Scroller::Step});
}

bool Scroller::Step(float seconds) {
    if (_isDragged) {
        // The decay is the weight of the old speed: at 60 steps a second it keeps 66% and takes
        // the rest from the newest movement, which evens out jerky touches.
        if (seconds > 0) _speed = glm::mix((_position - _lastPosition) / seconds, _speed, Decay(SPEED_TRACKING_RATE, seconds));
        _lastPosition = _position;
        return true;
    }

    const float inRange = glm::clamp(_position, 0.0f, range());
    if (std::abs(_speed) > RESTING_SPEED) {
        // Past either end the much higher rate stops the list soon. Within the range, a speed of
        // 900 carries it about 290 units.
        _speed *= Decay(_position == inRange ? COASTING_RATE : BRAKING_RATE, seconds);
        _position += _speed * seconds;
        if (!bounces) _position = glm::clamp(_position, 0.0f, range());
        return true;
    }
    _speed = 0;
    // The goal is chosen once and kept until it is reached, so the nearest item cannot change on
    // the way.
    if (!_goal) _goal = snapsToItem ? NearestItem() : inRange;
    const float goal = *_goal;
    _position = glm::mix(goal, _position, Decay(SETTLING_RATE, seconds));
    if (std::abs(_position - goal) > 0.5f) return true;
    _position = goal;
    _goal.reset();
    return false;
}

} // namespace engine::ui
