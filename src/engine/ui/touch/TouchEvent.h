#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine::ui {

class Widget;

/// A touch on its way up from the widget where it began to the root. A handler that has no use for it can leave the argument out.
struct TouchEvent {
    Vec2 position{0}; ///< Global.
    Vec2 delta{0};    ///< Since the event before, in pixels.
    Ref<Widget> target;

    /// Set it to keep this event from the ancestors.
    bool isHandled = false;
    /// Set it when the touch has become something other than a click.
    bool cancelsClick = false;
};

} // namespace engine::ui
