#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIFitnessProgress.h"
#include "ui/game/UILvUpItemBtn.h"
#include "ui/game/UIRaceBtn.h"
#include "ui/game/UIRidesBtn.h"

namespace pumvale::UI::Game {

/// The lower part of the main HUD: the fatigue bar, the three upgrades, and the ways to the decorations and the race.
class UIFItnessCom final : public ui::Binding<UIFItnessCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlemgq8d";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<UIFitnessProgress> prgFitness{this, "prgFitness"};
    ui::Child<UILvUpItemBtn> btnMuscleLv1{this, "btnMuscleLv1"};
    ui::Child<UILvUpItemBtn> btnMuscleLv2{this, "btnMuscleLv2"};
    ui::Child<UILvUpItemBtn> btnMoneyLv{this, "btnMoneyLv"};
    ui::Child<UIRaceBtn> btnRace{this, "btnRace"};
    ui::Child<UIRidesBtn> btnRides{this, "btnRides"};
    ui::Child<ui::Panel> lvUpGuidePos{this, "lvUpGuidePos"};
    ui::Child<ui::Panel> raceGuidePos{this, "raceGuidePos"};
    ui::Child<ui::Transition> tlZoom{this, "tlZoom"};
    ui::Child<ui::Transition> tlNone{this, "tlNone"};
    ui::Child<ui::Transition> tlShowRides{this, "tlShowRides"};
    ui::Child<ui::Transition> tlShowRace{this, "tlShowRace"};

    /// Sets everything up from the saved game.
    void InitView();
    void UpdateAiPower();
    /// Lights the race button up once the player is a match for the rival. Before the first race that is also when it appears.
    void CheckPlayerPower(int playerPower);
    void DisplayLightningFx(bool isPlay);
    UILvUpItemBtn& LvUpButton(BtnType type) const;

protected:
    void ConstructFromXML() override;

private:
    void UpdateFatigueMax();
    void RevealRidesWhenAffordable();

    int _aiPower = 0;
};

} // namespace pumvale::UI::Game
