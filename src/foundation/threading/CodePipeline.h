#pragma once

#include "engine/base/Delegate.h"

#include <thread>

namespace pumvale {

/// The way by which work reaches the main thread from any other, and by which heavy steps are spread over frames.
class CodePipeline {
public:
    /// No action is started once a pump has taken this long.
    static constexpr float PROCESS_DUR_SEC = 0.016f;

    /// Until this is called, every caller counts as another thread.
    static void Init(std::thread::id mainThreadId);
    /// Safe from any thread.
    static void Push4Invoke(engine::Action callee);
    /// Runs the queued actions in order. What an action throws leaves the pump, and the rest wait for the next one.
    static void OnMainThreadUpdate();
    /// Runs every queued action, and those that they queue, with no time limit: at the quit no later frame will come for them.
    static void RunAll();
};

} // namespace pumvale
