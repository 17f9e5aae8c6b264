#pragma once

#include <chrono>

namespace engine {

/// Every clock of the game. Nothing else reads the system's, so that a run can be repeated.
class Time {
public:
    using WallTime = std::chrono::system_clock::time_point;

    static constexpr float FIXED_DELTA = 0.02f;
    static constexpr float MAX_DELTA = 1.0f / 3;
    /// Frame times do not add up exactly: a countdown this close to its end is over.
    static constexpr float TOLERANCE = 1e-4f;

    /// This frame's game time: capped, and multiplied by `scale`.
    static float delta() { return _unscaledDelta * scale; }
    static float unscaledDelta() { return _unscaledDelta; }
    /// Game time since start-up.
    static double now() { return _now; }
    static int frame() { return _frame; }
    /// Seconds since start-up by the clock on the wall: it moves within a frame and while the game is paused.
    static double real();
    static WallTime utcNow();

    static inline float scale = 1;

    static void BeginFrame(float seconds);

    /// Cuts the real and wall clocks loose from the system's: from now on they move only by `Pass`.
    static void UseOwnClock(WallTime start);
    static void Pass(double seconds);

private:
    static inline float _unscaledDelta = 0;
    static inline double _now = 0;
    static inline int _frame = 0;
};

} // namespace engine
