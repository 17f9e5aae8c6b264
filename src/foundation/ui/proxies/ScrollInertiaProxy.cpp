/*
 * Measures a smoothed speed while the panel is dragged and, after the finger lifts, moves the
 * scroller on by it until it fades or meets an end. OnUpdate runs every frame for both phases,
 * which share _velocity.
 */
#include "foundation/ui/proxies/ScrollInertiaProxy.h"

#include "engine/base/Time.h"

namespace pumvale {

using engine::Vec2;

namespace {

constexpr float TRACKING_RATE = 10;
constexpr float STOP_SPEED = 1;
constexpr float EDGE = 0.01f;

} // namespace

ScrollInertiaProxy::ScrollInertiaProxy(ui::Panel& component) {
    // Without a scroller nothing is attached and _component stays null.
    if (!component.scroller()) return;
    _component = component;
    component.scroller()->hasInertia = false;
    component.onTouchBegin += {this, &ScrollInertiaProxy::OnTouchBegin};
    component.onTouchEnd += {this, &ScrollInertiaProxy::OnTouchEnd};
    ui::Timers::EveryFrame({this, &ScrollInertiaProxy::OnUpdate});
}

void ScrollInertiaProxy::Dispose() {
    ui::Timers::Remove({this, &ScrollInertiaProxy::OnUpdate});
    if (!_component) return;
    _component->onTouchBegin -= {this, &ScrollInertiaProxy::OnTouchBegin};
    _component->onTouchEnd -= {this, &ScrollInertiaProxy::OnTouchEnd};
}

void ScrollInertiaProxy::OnTouchBegin() {
    _prePosition = _component->scroller()->position();
    _velocity = Vec2(0);
    _inertiaScroll = false;
}

void ScrollInertiaProxy::OnTouchEnd() {
    if (glm::all(AtEdge())) return;
    _inertiaScroll = true;
    _velocity *= velocityRatio;
}

void ScrollInertiaProxy::OnUpdate() {
    if (!_component) return Dispose();
    const float seconds = engine::Time::unscaledDelta();
    if (const ui::Scroller& pane = *_component->scroller(); pane.isDragged() && seconds > 0) {
        // Moves part of the way to the latest speed, which evens out jerky frames. At 0.02 seconds
        // the part is 0.2, so 10 pixels from rest give 100 per second, not 500.
        _velocity = engine::Lerp(_velocity, (pane.position() - _prePosition) / seconds, TRACKING_RATE * seconds);
        _prePosition = pane.position();
    }
    if (_inertiaScroll) Coast(seconds);
}

void ScrollInertiaProxy::Coast(float seconds) {
    // The power makes the decay independent of frame rate: 100 falls to 35 after one second,
    // however many frames it had.
    _velocity *= std::pow(decelerationRate, seconds);
    // Decay alone would only approach zero, so slow axes are stopped here.
    _velocity = glm::mix(_velocity, Vec2(0), glm::lessThan(glm::abs(_velocity), Vec2(STOP_SPEED)));
    ui::Scroller& pane = *_component->scroller();
    pane.SetPosition(pane.position() + _velocity * seconds);
    _velocity = glm::mix(_velocity, Vec2(0), AtEdge());
    _inertiaScroll = _velocity != Vec2(0);
}

glm::bvec2 ScrollInertiaProxy::AtEdge() const {
    // True for a fraction below 0.01 or above 0.99.
    return glm::greaterThan(glm::abs(_component->scroller()->fraction() - 0.5f), Vec2(0.5f - EDGE));
}

} // namespace pumvale
