#pragma once

#include "core/tables/BtnType.h"
#include "ui/game/UIPopupPropertyFrame.h"
#include "ui/offers/OfferWindow.h"

namespace pumvale {

/// Offers levels of one upgrade, or of all three.
class PopupPropertyFrameWindow final : public OfferWindow<UI::Game::UIPopupPropertyFrame> {
protected:
    void OnShown() override;

private:
    void InitView() override;
    void Grant() override { BtnLvUp(); }
    void NoAd() override;

    void OfferOne(BtnType type);
    void OfferAll();
    void ShowRewardBtn();
    void BtnLvUp();

    /// Empty when every upgrade is at its highest level.
    std::vector<BtnType> _offered;
};

} // namespace pumvale
