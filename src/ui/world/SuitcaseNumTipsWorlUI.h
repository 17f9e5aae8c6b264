#pragma once

#include "foundation/ui/QuonWorldUIProbe.h"

namespace pumvale {

namespace UI::GameScene {
class UINumTipsCom;
}

/// What a suitcase would pay now, which grows with the gym.
class SuitcaseNumTipsWorlUI final : public BillboardWorldUIProbe {
public:
    void ShowUI();
    /// Stops keeping the amount up to date.
    void HideUI();

private:
    void OnUICreated() override;
    void OnDestroy() override;
    void ShowAmount();

    engine::Ref<UI::GameScene::UINumTipsCom> _uiNumTips;
    std::string _txtNum;
};

} // namespace pumvale
