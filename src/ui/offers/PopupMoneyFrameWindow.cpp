/*
 * Offers a sum built on `_cost`, which is read once as the view is set up, so that both labels and
 * both payouts rest on the same price. The reward is `_cost` times the wheel's rate, the plain way
 * out adds `_cost` alone.
 */
#include "ui/offers/PopupMoneyFrameWindow.h"

#include "core/state/Amount.h"
#include "core/state/GameManager.h"
#include "foundation/base/MsgType.h"
#include "ui/PumvaleMoneyFormat.h"
#include "ui/game/UILvUpItemBtn.h"
#include "ui/game/UIMoneyCom.h"

namespace pumvale {

using namespace UI::Game;

void PopupMoneyFrameWindow::InitView() {
    _cost = UILvUpItemBtn::GetMaxMoney();
    _uiPanel->coinRateCom->InitVideoRateHook235({this, &PopupMoneyFrameWindow::ShowRewardBtn}, false);
    ShowRewardBtn();
    _uiPanel->btnNoAd->txtMoney->SetVar("money", PumvaleMoneyFormat::MoneyFormatToKMB(_cost));
}

void PopupMoneyFrameWindow::ShowRewardBtn() {
    _uiPanel->btnPay->txtMoney->SetText(PumvaleMoneyFormat::MoneyFormatToKMB(AmountProduct(_cost, rate())));
}

void PopupMoneyFrameWindow::AddMoney() {
    _uiPanel->frankWrapper->PlayFlyIn(UIFrankWrapper::COIN_FX, UIMoneyCom::posGlobal2FlyIn(), {this, &PopupMoneyFrameWindow::FxEnd});
    // The amount is booked while the coins are flying; `FxEnd` announces the change and closes the
    // popup afterwards.
    GameManager::inst()->HFTAndSave(AmountProduct(_cost, rate()));
}

void PopupMoneyFrameWindow::FxEnd() {
    MsgType::MONEY_CHANGE();
    Close();
}

void PopupMoneyFrameWindow::NoAd() {
    GameManager::inst()->AddMoney(_cost);
}

} // namespace pumvale
