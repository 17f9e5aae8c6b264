#pragma once

#include "foundation/base/SingletonMonoBase.h"
#include "foundation/threading/CodePipeline.h"

#include <atomic>

namespace pumvale {

/// A component's face on the main thread's queue, `CodePipeline`. It takes actions from its first frame on.
class QuonMainThreadDispatcher final : public SingletonMonoBase<QuonMainThreadDispatcher> {
public:
    /// Safe from any thread. A null action is skipped.
    void Enqueue(engine::Action action) {
        if (_hasDispatcher && !action.empty()) CodePipeline::Push4Invoke(std::move(action));
    }

protected:
    void OnStart() override { _hasDispatcher = true; }

private:
    std::atomic<bool> _hasDispatcher = false;
};

} // namespace pumvale
