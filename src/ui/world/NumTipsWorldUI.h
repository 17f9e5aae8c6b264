#pragma once

#include "foundation/ui/QuonWorldUIProbe.h"

namespace pumvale {

namespace UI::GameScene {
class UINumTipsCom;
}

/// A number that floats over its object and faces the camera, such as a runner's power.
class NumTipsWorldUI final : public BillboardWorldUIProbe {
public:
    /// Also switches its object on.
    void ShowUI(std::string txtNum);

protected:
    void OnUICreated() override;

private:
    engine::Ref<UI::GameScene::UINumTipsCom> _uiNumTips;
    std::string _txtNum;
};

} // namespace pumvale
