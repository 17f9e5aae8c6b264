#pragma once

#include "foundation/base/SingletonMonoBase.h"

namespace pumvale {

/// Settles for 45 frames a second once the target rate has been below `MaxFPS` for 50 frames, and tries `MaxFPS` again a minute later.
class AutoFPS final : public SingletonMonoBase<AutoFPS> {
public:
    static constexpr int CMPT_FPS = 45;
    static constexpr int CHECK_CNT = 50;
    static constexpr float RETRY_SECONDS = 60;

    int MaxFPS = 60;

    void TryHighFPS();
    /// Drops to the low rate, and cancels any pending return from it.
    void Turn2Cmpt();

    void Describe(engine::Fields& field) override;

private:
    void OnLateUpdate() override;

    int _failCnt = 0;
    /// The low rate is in force.
    bool _beCmpt = false;
};

} // namespace pumvale
