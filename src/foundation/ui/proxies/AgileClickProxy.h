#pragma once

#include "foundation/base/DelegateDef.h"
#include "foundation/ui/Toolkit.h"

namespace pumvale {

/// Reports the touches on a widget that are short and stay in place, with their local position.
class AgileClickProxy final : public engine::Object {
public:
    static constexpr float IVT_CLICK = 0.3f;
    /// In pixels, each way.
    static constexpr float MAX_RANGE = 20;

    AgileClickProxy(ui::Widget& obj, calleeT2Void<engine::Vec2> onClick);
    void Dispose();

private:
    void OnTouchBegin(const ui::TouchEvent& touch);
    void OnTouchEnd(const ui::TouchEvent& touch);

    engine::Ref<ui::Widget> _objTgt;
    calleeT2Void<engine::Vec2> _onClick;
    double _lastSecDown = 0;
    engine::Vec2 _lastPosDown{0};
};

} // namespace pumvale
