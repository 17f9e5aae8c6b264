#pragma once

#include "engine/base/Object.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

/// What a routine waits for: `co_await NextFrame()`, `co_await WaitSeconds(1)`. Every wait lasts at least one frame.
struct Wait {
    float seconds = 0;
    bool unscaled = false;
};

inline Wait NextFrame() {
    return {};
}

inline Wait WaitSeconds(float seconds) {
    return {seconds, false};
}

/// Takes no notice of the time scale.
inline Wait WaitRealSeconds(float seconds) {
    return {seconds, true};
}

/// A coroutine that runs across frames on a host component (`Component::StartRoutine`). It can also `co_await` another routine.
/// It may outlive whoever started it, so it takes its arguments by value and holds only `Ref`s and values across a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::unique_ptr<Routine> inner;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }

        std::suspend_always await_transform(Routine&& routine) {
            inner = std::make_unique<Routine>(std::move(routine));
            return {};
        }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on to the next wait. Returns false once the routine has ended, and throws what it threw.
    bool Resume();
    /// Counts one frame off the present wait, and tells whether that is over.
    bool CountDown();

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// Names a started routine, so that it can be stopped.
using RoutineId = std::uint64_t;

} // namespace engine
