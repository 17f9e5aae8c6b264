#pragma once

#include "foundation/ui/QuonWorldUIProbe.h"

namespace pumvale {

namespace UI::GameScene {
class UICutTicketTimeCom;
}

/// The clock that runs down while a ticket is checked.
class CutTicketTimeUIProbe final : public QuonWorldUIProbe {
public:
    void CutTicketCD(float totalTime, engine::Action onComplete);

private:
    void OnUICreated() override;
    void OnUpdate() override;
    void UpdateClock();

    float _totalTime = 0;
    float _passTime = 0;
    engine::Ref<UI::GameScene::UICutTicketTimeCom> _uiTimer;
    engine::Action _onCutTicketComplete;
};

} // namespace pumvale
