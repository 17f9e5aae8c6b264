/*
 * Turns touch moves into positions for a widget. A touch starts a drag only if the widget is
 * touchable; each move is then converted to the parent's coordinates, limited by the border and
 * passed to the callback.
 */
#include "foundation/ui/proxies/DragProxy.h"

namespace pumvale {

using engine::Vec2;

DragProxy::DragProxy(ui::Widget& obj, calleeT2Void<Vec2> onDragged) : _objTgt(obj), _onDragged(std::move(onDragged)) {
    obj.onTouchBegin += {this, &DragProxy::OnTouchBegin};
    obj.onTouchMove += {this, &DragProxy::OnTouchMove};
    obj.onTouchEnd += {this, &DragProxy::OnTouchEnd};
}

void DragProxy::Dispose() {
    if (_objTgt) {
        _objTgt->onTouchBegin -= {this, &DragProxy::OnTouchBegin};
        _objTgt->onTouchMove -= {this, &DragProxy::OnTouchMove};
        _objTgt->onTouchEnd -= {this, &DragProxy::OnTouchEnd};
    }
    _isDragging = false;
    _objTgt = nullptr;
    _onDragged = nullptr;
}

void DragProxy::OnTouchBegin(const ui::TouchEvent& touch) {
    _isDragging = _objTgt && _objTgt->touchable();
    _lastPosDown = touch.position;
}

void DragProxy::OnTouchMove(const ui::TouchEvent& touch) {
    if (!_isDragging || !_objTgt || !_objTgt->touchable()) return;
    // Both points are converted with the parent's present transform, so only the finger's own
    // motion counts. The exchange stores the new point for the next move.
    const Vec2 delta = InParent(touch.position) - InParent(std::exchange(_lastPosDown, touch.position));
    if (delta != Vec2(0)) ValidatePos(_objTgt->position() + delta);
}

/// Measured there, a drag keeps the widget under the finger at any screen size.
Vec2 DragProxy::InParent(Vec2 global) const {
    return _objTgt->parent() ? _objTgt->parent()->GlobalToLocal(global) : global;
}

void DragProxy::ValidatePos(Vec2 position) {
    if (_rectLocalBorder != engine::Rect()) {
        const Vec2 size = _objTgt->size(), scale = _objTgt->scale();
        // With pivot and origin zero and scale 1, a 300 wide widget over a border from 0 to 100
        // may lie between -200 and 0: 50 becomes 0, and -250 becomes -200.
        const Vec2 highest = _rectLocalBorder.min() + (_objTgt->pivot() * (scale - 1.0f) + _objTgt->origin()) * size;
        const Vec2 lowest = highest + _rectLocalBorder.size() - size * scale;
        position = glm::mix(glm::max(position, lowest), highest, glm::greaterThan(position, highest));
    }
    _objTgt->SetPosition(position);
    _onDragged(position);
}

} // namespace pumvale
