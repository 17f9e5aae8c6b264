#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/Routine.h"

namespace engine {

class Component;

/// Keeps the routines and delayed calls of all components, and runs them when their time comes.
class Routines {
public:
    static RoutineId Start(Component& host, Routine routine);
    static void Stop(const Component& host, RoutineId id);
    static void StopAll(const Component& host);

    static void CallAfter(Component& host, float seconds, Action action);
    /// All of the host's when `action` is null.
    static void CancelCalls(const Component& host, const Action* action);

    static void Update();
    static void Clear();
};

} // namespace engine
