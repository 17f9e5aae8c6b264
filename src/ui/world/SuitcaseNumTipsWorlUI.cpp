/*
 * Shows the current amount and, between ShowUI and HideUI, refreshes it on each RIDES_UNLOCKED
 * message.
 */
#include "ui/world/SuitcaseNumTipsWorlUI.h"

#include "foundation/base/MsgType.h"
#include "management/gym/GymManager.h"
#include "ui/PumvaleMoneyFormat.h"
#include "ui/gamescene/UINumTipsCom.h"

namespace pumvale {

void SuitcaseNumTipsWorlUI::OnUICreated() {
    _uiNumTips = _ui.As<UI::GameScene::UINumTipsCom>();
}

void SuitcaseNumTipsWorlUI::OnDestroy() {
    // Without this the message would still call an object that is gone.
    HideUI();
    BillboardWorldUIProbe::OnDestroy();
}

void SuitcaseNumTipsWorlUI::ShowUI() {
    if (!ui()) return;
    ShowAmount();
    // Unsubscribes first, so repeated calls of ShowUI leave one subscription and not several.
    HideUI();
    MsgType::RIDES_UNLOCKED += {this, &SuitcaseNumTipsWorlUI::ShowAmount};
}

void SuitcaseNumTipsWorlUI::HideUI() {
    MsgType::RIDES_UNLOCKED -= {this, &SuitcaseNumTipsWorlUI::ShowAmount};
}

void SuitcaseNumTipsWorlUI::ShowAmount() {
    _txtNum = "+" + PumvaleMoneyFormat::MoneyFormatToKMB(GymManager::inst()->FetchCurMoneyCnt());
    _uiNumTips->txtNum->SetText(_txtNum);
}

} // namespace pumvale
