/*
 * Keeps two lists, so that the main thread can push and run without a lock, while other threads
 * fill a locked list that BeginPump empties into the first.
 */
#include "foundation/threading/ActionQueue.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace pumvale {

void ActionQueue::Push(engine::Action callee) {
    if (std::this_thread::get_id() == _idMainThread.load()) return _lstCallee.push_back(std::move(callee));

    const std::lock_guard lock(_handOverLock);
    _lstCalleeFromOtherThread.push_back(std::move(callee));
    _hasCalleeFromOtherThread = true;
}

void ActionQueue::BeginPump() {
    _startSecOnCurTicker = engine::Time::real();
    // The flag spares the lock when nothing is waiting; a push that comes just after this test is
    // taken over by the next pump.
    if (!_hasCalleeFromOtherThread) return;

    const std::lock_guard lock(_handOverLock);
    std::ranges::move(_lstCalleeFromOtherThread, std::back_inserter(_lstCallee));
    _lstCalleeFromOtherThread.clear();
    _hasCalleeFromOtherThread = false;
}

void ActionQueue::RunWithin(float budget) {
    while (!_lstCallee.empty() && engine::Time::real() - _startSecOnCurTicker < budget) {
        // Taken off the queue before it runs, so it can push further actions, and one that throws
        // is not run again.
        const engine::Action callee = std::move(_lstCallee.front());
        _lstCallee.pop_front();
        if (callee.empty()) engine::Log::Error("A null action was queued for the main thread");
        callee();
    }
}

} // namespace pumvale
