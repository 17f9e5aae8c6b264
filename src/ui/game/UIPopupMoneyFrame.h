/*
 * Groups the parts of the offer: a rate widget, three buttons of different types and a place for a
 * model or an effect. It has no behaviour, so its owner sets the page of ctrlState and connects
 * the buttons.
 */
#pragma once

#include "foundation/ui/Toolkit.h"
#include "services/ads/widgets/UIFinishCoinRateCom.h"
#include "services/ads/widgets/VideoButtons.h"
#include "ui/game/UIFrankWrapper.h"
#include "ui/game/UINoVideoBtn.h"

namespace pumvale::UI::Game {

/// The pane of the money offer.
class UIPopupMoneyFrame final : public ui::Binding<UIPopupMoneyFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlbyeu9w";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<UIFinishCoinRateCom> coinRateCom{this, "coinRateCom"};
    ui::Child<UIBtnPopUpWindowAd> btnPay{this, "btnPay"};
    ui::Child<UINoVideoBtn> btnNoAd{this, "btnNoAd"};
    ui::Child<ui::Button> btnFree{this, "btnFree"};
    // Its PlayFlyIn needs a scene object for the particles to fly to.
    ui::Child<UIFrankWrapper> frankWrapper{this, "frankWrapper"};
};

} // namespace pumvale::UI::Game
