#pragma once

#include "foundation/base/SingletonMonoBase.h"

namespace pumvale {

/// Starts the outside services, and turns their milestones into the game's own actions. It lives for the whole run.
class ThirdInit final : public SingletonMonoBase<ThirdInit> {
public:
    /// Asks for consent, after which everything else starts by itself. Only the first call acts.
    void Init();
    /// The consent step is over, whatever the answer.
    bool isUmpInit() const { return _isUmpInit; }

protected:
    void OnWake() override;
    void OnPause(bool paused) override;

private:
    void OnUmpInitCompleteEvent();
    void OnThirdInitCompleteEvent();

    bool _hasInit = false;
    bool _isUmpInit = false;
};

} // namespace pumvale
