#pragma once

#include "engine/ui/touch/SwipeGesture.h"
#include "foundation/ui/Toolkit.h"

namespace pumvale {

/// Scrolls a vertical list by swipes, and flings it on by a distance worked out from the finger's speed.
class VListFinger final : public engine::Object {
public:
    static inline float PickInsti = 4;
    static inline float PickInstiRatio = 0.46631f;
    static inline float gValue = 1.8f;
    static inline float scaleValue = 0.9f;

    void InitGesture(ui::List& host);
    void SetEnable(bool enable) { _enable = enable; }
    void Dispose();

    /// How far a fling of that strength goes, and how long any fling takes.
    static float CalDeltaX(float v) { return v * std::abs(v) * scaleValue / gValue; }
    static float CalDurSec(float /*v*/, float /*delta*/) { return scaleValue; }

private:
    void EndFling();
    void OnSwipeMove();
    void OnSwipeEnd();
    ui::Scroller& pane() const { return *_lstHost->scroller(); }

    std::unique_ptr<ui::SwipeGesture> _gesture;
    engine::Ref<ui::List> _lstHost;
    engine::Ref<engine::Tween> _tEnd;
    bool _enable = false;
    bool _onInertia = false;
};

} // namespace pumvale
