/*
 * Remembers where and when a touch began, and on its end compares both with the limits to decide
 * whether to report a click. Dispose detaches the handlers and drops the widget and callback.
 */
#include "foundation/ui/proxies/AgileClickProxy.h"

#include "engine/base/Time.h"

namespace pumvale {

AgileClickProxy::AgileClickProxy(ui::Widget& obj, calleeT2Void<engine::Vec2> onClick) : _objTgt(obj), _onClick(std::move(onClick)) {
    obj.onTouchBegin += {this, &AgileClickProxy::OnTouchBegin};
    obj.onTouchEnd += {this, &AgileClickProxy::OnTouchEnd};
}

void AgileClickProxy::Dispose() {
    if (_objTgt) {
        _objTgt->onTouchBegin -= {this, &AgileClickProxy::OnTouchBegin};
        _objTgt->onTouchEnd -= {this, &AgileClickProxy::OnTouchEnd};
    }
    _objTgt = nullptr;
    _onClick = nullptr;
}

void AgileClickProxy::OnTouchBegin(const ui::TouchEvent& touch) {
    _lastPosDown = touch.position;
    _lastSecDown = engine::Time::now();
}

void AgileClickProxy::OnTouchEnd(const ui::TouchEvent& touch) {
    const engine::Vec2 moved = glm::abs(touch.position - _lastPosDown);
    // Each axis is tested alone: a move of (19, 19) still counts, while (20, 0) does not.
    const bool isClick = engine::Time::now() - _lastSecDown <= IVT_CLICK && moved.x < MAX_RANGE && moved.y < MAX_RANGE;
    if (isClick && _objTgt) _onClick(_objTgt->GlobalToLocal(touch.position));
}

} // namespace pumvale
