#pragma once

#include "foundation/ui/QuonWorldUIProbe.h"

namespace pumvale {

namespace UI::GameScene {
class UIVendingScreenCom;
}

/// The vending machine's display: how many drinks are left.
class ColaVendingScreen final : public QuonWorldUIProbe {
public:
    void UpdateCnt(int cnt);

private:
    void OnUICreated() override;

    engine::Ref<UI::GameScene::UIVendingScreenCom> _uiScreen;
    int _cntCola = 0;
};

} // namespace pumvale
