#pragma once

#include "foundation/base/SingletonMonoBase.h"
#include "foundation/threading/ActionQueue.h"
#include "foundation/threading/CodePipeline.h"

namespace pumvale {

/// A queue like `CodePipeline` that lives in the scene, outlasts scene loads and pumps itself.
class QuonExectionQueue final : public SingletonMonoBase<QuonExectionQueue> {
public:
    static constexpr float PROCESS_DUR_SEC = CodePipeline::PROCESS_DUR_SEC;

    /// Safe from any thread. A null action is skipped.
    void Enqueue(engine::Action action);
    void OnMainThreadUpdate();
    /// Runs actions for what is left of the present pump's time.
    void ProcessPopCallee() { _queue.RunWithin(PROCESS_DUR_SEC); }

protected:
    void OnWake() override;

private:
    void OnUpdate() override { OnMainThreadUpdate(); }

    ActionQueue _queue;
};

} // namespace pumvale
