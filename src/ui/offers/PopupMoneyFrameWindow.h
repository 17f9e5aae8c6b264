#pragma once

#include "ui/game/UIPopupMoneyFrame.h"
#include "ui/offers/OfferWindow.h"

namespace pumvale {

/// Offers the price of the dearest upgrade, or a multiple of it.
class PopupMoneyFrameWindow final : public OfferWindow<UI::Game::UIPopupMoneyFrame> {
private:
    void InitView() override;
    void Grant() override { AddMoney(); }
    void NoAd() override;

    void ShowRewardBtn();
    void AddMoney();
    void FxEnd();

    int _cost = 0;
};

} // namespace pumvale
