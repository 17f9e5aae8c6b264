#pragma once

#include "engine/base/Delegate.h"

namespace engine::ui {

class Widget;

/// Whatever the toolkit itself moves from frame to frame. A widget at rest has nothing here, and costs nothing.
class Motions {
public:
    /// Gets the frame's seconds, and returns whether it goes on.
    using Step = Delegate<bool(float)>;

    /// A step that is already running is not added again.
    static void Start(const Widget& host, Step step);
    /// Runs every step, or those whose host is inside `within`.
    static void Update(float seconds, const Widget* within = nullptr);
    static void Clear();
};

} // namespace engine::ui
