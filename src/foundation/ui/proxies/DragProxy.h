#pragma once

#include "foundation/base/DelegateDef.h"
#include "foundation/ui/Toolkit.h"

namespace pumvale {

/// Lets the finger drag a widget, such as a map, so that it always covers a border. The callback gets each new position.
class DragProxy final : public engine::Object {
public:
    DragProxy(ui::Widget& obj, calleeT2Void<engine::Vec2> onDragged);
    /// In the parent's coordinates. A zero rectangle is no border.
    void UpdateDragBorder(engine::Rect rect) { _rectLocalBorder = rect; }
    void Dispose();

private:
    void OnTouchBegin(const ui::TouchEvent& touch);
    void OnTouchMove(const ui::TouchEvent& touch);
    void OnTouchEnd() { _isDragging = false; }
    engine::Vec2 InParent(engine::Vec2 global) const;
    void ValidatePos(engine::Vec2 position);

    engine::Ref<ui::Widget> _objTgt;
    calleeT2Void<engine::Vec2> _onDragged;
    engine::Rect _rectLocalBorder;
    engine::Vec2 _lastPosDown{0};
    bool _isDragging = false;
};

} // namespace pumvale
