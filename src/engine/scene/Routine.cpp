/*
 * Steps a chain of nested coroutines, in which each promise owns the routine it awaits; time is
 * counted on the innermost one.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Time.h"

namespace engine {

Routine::~Routine() {
    if (_coroutine) _coroutine.destroy();
}

bool Routine::Resume() {
    promise_type& promise = _coroutine.promise();
    // Loops so that a newly awaited routine starts, and a finished one returns to its awaiter,
    // within the same call.
    do {
        if (promise.inner && promise.inner->Resume()) return true;
        promise.inner.reset();
        _coroutine.resume();
        if (promise.error) std::rethrow_exception(promise.error);
    } while (promise.inner);
    return !_coroutine.done();
}

bool Routine::CountDown() {
    promise_type& promise = _coroutine.promise();
    if (promise.inner) return promise.inner->CountDown();
    promise.wait.seconds -= promise.wait.unscaled ? Time::unscaledDelta() : Time::delta();
    return promise.wait.seconds <= Time::TOLERANCE;
}

} // namespace engine
