/*
 * Moves a list with the swipe and, when the swipe ends fast enough, tweens it further. EndFling is
 * the common way back to normal: a new swipe, the tween's completion, a new fling and Dispose all
 * go through it.
 */
#include "foundation/ui/proxies/VListFinger.h"

#include "engine/tween/Tweens.h"

namespace pumvale {

using engine::Vec2;

namespace {

constexpr float WEAKEST_FLING = 2;

} // namespace

void VListFinger::InitGesture(ui::List& host) {
    _lstHost = host;
    _enable = true;
    pane().snapsToItem = false;
    pane().bounces = pane().followsTouch = pane().hasInertia = true;

    _gesture = std::make_unique<ui::SwipeGesture>(host);
    _gesture->onBegin += {this, &VListFinger::EndFling};
    _gesture->onMove += {this, &VListFinger::OnSwipeMove};
    _gesture->onEnd += {this, &VListFinger::OnSwipeEnd};
}

void VListFinger::Dispose() {
    EndFling();
    _gesture = nullptr;
    _lstHost = nullptr;
}

void VListFinger::EndFling() {
    engine::Kill(_tEnd);
    _onInertia = false;
    if (_lstHost) pane().followsTouch = true;
}

void VListFinger::OnSwipeMove() {
    // A pane that follows the finger itself has moved by this much already.
    if (_enable && !_onInertia && !pane().isDragged()) pane().SetPosition(pane().position() - Vec2(0, _gesture->delta().y));
}

void VListFinger::OnSwipeEnd() {
    const float from = pane().position().y;
    const Vec2 velocity = _gesture->velocity();
    // With content 1000 high and a view of 400, positions up to 0 or from 600 on start no fling.
    const bool isAtAnEnd = from <= 0 || from >= pane().contentSize().y - pane().viewSize().y;
    if (!_enable || isAtAnEnd || std::abs(velocity.y) <= std::abs(velocity.x)) return;

    const float strength = std::nearbyint(std::copysign(std::sqrt(std::abs(velocity.y)), velocity.y));
    if (std::abs(strength) < WEAKEST_FLING) return;

    // The finger and the scroll position run opposite ways, hence the minus. A speed of 900 gives
    // strength 30 and a distance of -450.
    const float distance = CalDeltaX(-strength);
    // Must precede the two flags below, as it resets both.
    EndFling();
    _onInertia = true;
    pane().followsTouch = false;
    const auto scroll = [list = _lstHost](float y) {
        if (list) list->scroller()->SetPosition({0, y});
    };
    _tEnd = engine::tween::Value(*this, from, from + distance, CalDurSec(strength, distance), scroll)
                .SetEase(engine::Ease::OutCubic)
                .OnComplete({this, &VListFinger::EndFling});
}

} // namespace pumvale
