#pragma once

#include "engine/base/Delegate.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace pumvale {

/// Actions from any thread, waiting to be run in order on the main one.
class ActionQueue {
public:
    void SetMainThread(std::thread::id id) { _idMainThread = id; }
    /// Safe from any thread.
    void Push(engine::Action callee);

    /// Starts a pump: notes the time, and takes over what other threads have pushed.
    void BeginPump();
    /// Runs actions until none is left or the pump is `budget` seconds old. An empty action is logged as an error.
    void RunWithin(float budget);

private:
    std::atomic<std::thread::id> _idMainThread;
    double _startSecOnCurTicker = 0;
    /// Touched on the main thread only.
    std::deque<engine::Action> _lstCallee;

    std::mutex _handOverLock;
    std::vector<engine::Action> _lstCalleeFromOtherThread;
    std::atomic<bool> _hasCalleeFromOtherThread = false;
};

} // namespace pumvale
