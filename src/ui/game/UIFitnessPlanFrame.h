/*
 * Gathers a plan's goal row, its two machine cards, the dream bubble and the button that ends the
 * choice.
 */
#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIDreamBubbleCom.h"
#include "ui/game/UIFinishSelectBtn.h"
#include "ui/game/UIFitnessItmeComp.h"
#include "ui/game/UIFitnessProgramItemComp.h"

namespace pumvale::UI::Game {

/// The pane of a customer's fitness plan.
class UIFitnessPlanFrame final : public ui::Binding<UIFitnessPlanFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxle2cek";

    ui::Child<ui::Controller> ctrl{this, "ctrl"};
    ui::Child<UIFinishSelectBtn> btnPlay{this, "btnPlay"};
    ui::Child<ui::Text> txtName{this, "txtName"};
    ui::Child<UIFitnessItmeComp> comTodayGoal{this, "comTodayGoal"};
    // Each card needs its own Init. A click then books the machine inside the card and reports it
    // through UPDATE_FITNESS_PROGRAM, so the pane need not book it.
    ui::Child<UIFitnessProgramItemComp> comPrgItem1{this, "comPrgItem1"};
    ui::Child<UIFitnessProgramItemComp> comPrgItem2{this, "comPrgItem2"};
    ui::Child<UIDreamBubbleCom> comDream{this, "comDream"};
    ui::Child<ui::Transition> tlShow{this, "tlShow"};
    ui::Child<ui::Transition> tlHide{this, "tlHide"};
};

} // namespace pumvale::UI::Game
