/*
 * Keeps the text as well as showing it, so a string given before the UI exists is filled in by
 * OnUICreated.
 */
#include "ui/world/NumTipsWorldUI.h"

#include "ui/gamescene/UINumTipsCom.h"

namespace pumvale {

void NumTipsWorldUI::ShowUI(std::string txtNum) {
    _txtNum = std::move(txtNum);
    object().SetActive(true);
    if (_uiNumTips) _uiNumTips->txtNum->SetText(_txtNum);
}

void NumTipsWorldUI::OnUICreated() {
    _uiNumTips = _ui.As<UI::GameScene::UINumTipsCom>();
    _uiNumTips->txtNum->SetText(_txtNum);
}

} // namespace pumvale
