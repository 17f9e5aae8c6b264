/*
 * Pumps a queue of its own at every update; the thread on which the component wakes becomes that
 * queue's main thread.
 */
#include "foundation/threading/QuonExectionQueue.h"

namespace pumvale {

void QuonExectionQueue::OnWake() {
    _isHegemony = true;
    _queue.SetMainThread(std::this_thread::get_id());
    SingletonMonoBase::OnWake();
}

void QuonExectionQueue::Enqueue(engine::Action action) {
    if (!action.empty()) _queue.Push(std::move(action));
}

void QuonExectionQueue::OnMainThreadUpdate() {
    _queue.BeginPump();
    ProcessPopCallee();
}

} // namespace pumvale
