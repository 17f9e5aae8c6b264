#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// The finger in one frame. Screen points are pixels from the bottom left.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// Since the frame before.
    Vec2 delta{0};
};

/// The one finger and the Escape key, as they stand in this frame.
class Input {
public:
    /// Empty while no finger is down. A press and its release never share a frame, however quick the tap was.
    static const std::optional<Touch>& touch();
    static bool pressed() { return InPhase(TouchPhase::Began); }
    static bool released() { return InPhase(TouchPhase::Ended); }
    static bool held() { return touch() && !released(); }
    /// Where the finger is, or last was.
    static Vec2 position();
    static bool escapePressed();

    // What the window or the driver saw. It takes effect from the next frame on.
    static void Press(Vec2 position);
    static void Move(Vec2 position);
    static void Release();
    static void PressEscape();

    static void BeginFrame();

private:
    static bool InPhase(TouchPhase phase) {
        const std::optional<Touch>& finger = touch();
        return finger && finger->phase == phase;
    }
};

} // namespace engine
