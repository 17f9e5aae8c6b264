#pragma once

#include "engine/base/Delegate.h"

namespace engine::ui {

/// The toolkit's timers. A callback has at most one: adding it again replaces its timer. A timer ends with its callback's target.
class Timers {
public:
    static void After(float seconds, Action callback);
    /// The first call comes after one interval, and there is at most one call a frame.
    static void Every(float seconds, Action callback);
    static void EveryFrame(Action callback) { Every(0, std::move(callback)); }
    static void Remove(const Action& callback);
    static bool Has(const Action& callback);

    static int liveCount();
    static void Update(float seconds);
    static void Clear();
};

} // namespace engine::ui
