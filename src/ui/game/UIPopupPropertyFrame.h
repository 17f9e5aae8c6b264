/*
 * Groups three cards, a rate widget and three buttons of different types under one pane. Two
 * controllers select its look, and both are set from outside, as are the contents of the cards.
 */
#pragma once

#include "foundation/ui/Toolkit.h"
#include "services/ads/widgets/UIFinishCoinRateCom.h"
#include "services/ads/widgets/VideoButtons.h"
#include "ui/game/UICardCom.h"
#include "ui/game/UINoVideoBtn.h"

namespace pumvale::UI::Game {

/// The pane of the level offer.
class UIPopupPropertyFrame final : public ui::Binding<UIPopupPropertyFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxll3fa9a";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    // The cards are declared from 3 down to 1, so pick them by name and not by their order here.
    ui::Child<UICardCom> comCard3{this, "comCard3"};
    ui::Child<UICardCom> comCard2{this, "comCard2"};
    ui::Child<UICardCom> comCard1{this, "comCard1"};
    ui::Child<UIFinishCoinRateCom> coinRateCom{this, "coinRateCom"};
    ui::Child<UIBtnPopUpWindowAd> btnPay{this, "btnPay"};
    ui::Child<UINoVideoBtn> btnNoAd{this, "btnNoAd"};
    ui::Child<ui::Button> btnFree{this, "btnFree"};
};

} // namespace pumvale::UI::Game
