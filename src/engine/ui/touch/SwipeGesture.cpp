/*
 * Turns a widget's touch events into a swipe with a distance and a speed. Nothing is reported
 * until the finger is 10 units from where it came down. From then on each move is measured from
 * the one before, and lifting ends the swipe only if one had begun.
 */
#include "engine/ui/touch/SwipeGesture.h"

#include "engine/base/Time.h"

namespace engine::ui {

namespace {
constexpr float SWIPE_THRESHOLD = 10;
/// Movement older than this says nothing of the present speed.
constexpr float MEMORY_SECONDS = 0.06f;
} // namespace

SwipeGesture::SwipeGesture(Widget& host) : _host(host) {
    host.onTouchBegin += {this, &SwipeGesture::Begin};
    host.onTouchMove += {this, &SwipeGesture::Move};
    host.onTouchEnd += {this, &SwipeGesture::End};
}

void SwipeGesture::Begin(TouchEvent& touch) {
    _last = _host->GlobalToLocal(touch.position);
    _lastTime = Time::now();
    _delta = _velocity = Vec2(0);
    _isSwiping = false;
}

void SwipeGesture::Move(TouchEvent& touch) {
    const Vec2 point = _host->GlobalToLocal(touch.position);
    if (!_isSwiping && glm::distance(point, _last) < SWIPE_THRESHOLD) return;

    const auto seconds = static_cast<float>(Time::now() - _lastTime);
    _delta = point - _last;
    // The first step is averaged since the touch began; later ones weigh by duration, so 0.015 s
    // counts for a quarter.
    if (seconds > 0) _velocity = Lerp(_velocity, _delta / seconds, _isSwiping ? seconds / MEMORY_SECONDS : 1);
    _last = point;
    _lastTime = Time::now();

    const Ref<SwipeGesture> self = this;
    // A listener may destroy the gesture here, hence the check before onMove.
    if (!std::exchange(_isSwiping, true)) onBegin();
    if (self) onMove();
}

void SwipeGesture::End() {
    if (!std::exchange(_isSwiping, false)) return;
    if (Time::now() - _lastTime > MEMORY_SECONDS) _velocity = Vec2(0);
    onEnd();
}

} // namespace engine::ui
