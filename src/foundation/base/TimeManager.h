#pragma once

#include "engine/base/Delegate.h"

#include <cstdint>

namespace pumvale {

/// Delayed and repeating callbacks on game time, for scene objects. A timer runs at most once a frame, and ends with its
/// callback's target or with its own `target`. Adding a callback twice makes two timers.
class TimeManager {
public:
    /// Runs `callBack` every `interval` seconds, `repeatCount` times (0: for ever). Returns the timer's id, which is never 0.
    static std::uint32_t Add(float interval, engine::Action callBack, int repeatCount, const engine::Object* target = nullptr);
    static std::uint32_t Add(float delaySecond, engine::Action callBack, bool isLoop = false, const engine::Object* target = nullptr);
    /// Runs on the next frame in which time moves.
    static std::uint32_t CallLater(engine::Action callback, const engine::Object* target = nullptr);

    /// Removes all timers with that callback, or only the last. Returns how many have it.
    static int Remove(const engine::Action& callback, bool removeAll);
    static void Remove(std::uint32_t timerId);
    /// Removes the timers that were added with this target; null removes nothing.
    static void Remove(const engine::Object* target);
    static void ClearInvoke();

    /// `Core` calls this every frame. A callback that throws is logged, and all its timers are removed.
    static void Update(float deltaTime);
    static float GetPlayingTime();
    static int liveCount();
};

} // namespace pumvale
