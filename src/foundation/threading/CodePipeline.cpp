/*
 * Passes calls on to a single queue; a pump first takes over what other threads have pushed, then
 * starts actions until 16 ms have passed or none is left.
 */
#include "foundation/threading/CodePipeline.h"

#include "foundation/threading/ActionQueue.h"

#include <limits>

namespace pumvale {
namespace {

ActionQueue queue;

} // namespace

void CodePipeline::Init(std::thread::id mainThreadId) {
    queue.SetMainThread(mainThreadId);
}

void CodePipeline::Push4Invoke(engine::Action callee) {
    queue.Push(std::move(callee));
}

void CodePipeline::OnMainThreadUpdate() {
    queue.BeginPump();
    queue.RunWithin(PROCESS_DUR_SEC);
}

void CodePipeline::RunAll() {
    queue.BeginPump();
    // No elapsed time reaches infinity, so only an empty queue or a throwing action ends the loop.
    queue.RunWithin(std::numeric_limits<float>::infinity());
}

} // namespace pumvale
