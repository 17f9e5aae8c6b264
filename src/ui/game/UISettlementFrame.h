/*
 * Names the parts of the settlement pane, several of which are components with children of their
 * own, and adds no logic to them.
 */
#pragma once

#include "foundation/ui/Toolkit.h"
#include "services/ads/widgets/UIFinishCoinRateCom.h"
#include "ui/game/UIFrankWrapper.h"
#include "ui/game/UIMoneyCom.h"
#include "ui/game/UINoVideoBtn.h"
#include "ui/game/UIPlayBtn.h"
#include "ui/game/UIRidesUnlockProcessCom.h"

namespace pumvale::UI::Game {

/// The pane of a race's result and reward.
class UISettlementFrame final : public ui::Binding<UISettlementFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlse8f7";

    ui::Child<ui::Controller> ctrl{this, "ctrl"};
    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    // This is the class from UI::Game; UI::GameScene has another of the same name, with its own
    // URL.
    ui::Child<UIMoneyCom> comMoney{this, "comMoney"};
    ui::Child<ui::Text> txtRank{this, "txtRank"};
    // Its pictures and page are reached through this child, as ridesUnlockProcessCom->bike, for
    // instance.
    ui::Child<UIRidesUnlockProcessCom> ridesUnlockProcessCom{this, "ridesUnlockProcessCom"};
    ui::Child<ui::Text> lblSkinProcess{this, "lblSkinProcess"};
    ui::Child<UIFinishCoinRateCom> coinRateCom{this, "coinRateCom"};
    ui::Child<UIPlayBtn> btnPlay{this, "btnPlay"};
    ui::Child<UIFrankWrapper> frankWrapper{this, "frankWrapper"};
    ui::Child<UINoVideoBtn> btnGetMoney{this, "btnGetMoney"};
};

} // namespace pumvale::UI::Game
