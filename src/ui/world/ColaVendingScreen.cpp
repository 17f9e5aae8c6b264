/*
 * Stores the count even while there is no screen, so OnUICreated can draw a number that was set
 * earlier.
 */
#include "ui/world/ColaVendingScreen.h"

#include "ui/gamescene/UIVendingScreenCom.h"

namespace pumvale {

void ColaVendingScreen::OnUICreated() {
    _uiScreen = _ui.As<UI::GameScene::UIVendingScreenCom>();
    Align2Global();
    UpdateCnt(_cntCola);
}

void ColaVendingScreen::UpdateCnt(int cnt) {
    _cntCola = cnt;
    if (!_uiScreen) return;
    _uiScreen->ctrlState->SetPage(cnt > 0 ? "stocked" : "empty");
    _uiScreen->lbl->SetText(std::to_string(cnt));
}

} // namespace pumvale
