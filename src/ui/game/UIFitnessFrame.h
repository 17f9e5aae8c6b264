/*
 * Names the parts of the workout pane for the code that runs it. Each child is given its name as a
 * string, so renaming a member here does not change the name that is asked for.
 */
#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIFitnessProgress.h"
#include "ui/game/UIGuideFinger.h"
#include "ui/game/UIPrefabEffectWrapper.h"
#include "ui/game/UIVipProgressCom.h"

namespace pumvale::UI::Game {

/// The pane of a customer's workout.
class UIFitnessFrame final : public ui::Binding<UIFitnessFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxldr9g26";

    // This bar has the class of the main HUD's fatigue bar, while PrgFitness1 has another, so code
    // for one does not fit the other.
    ui::Child<UIFitnessProgress> PrgFitness{this, "PrgFitness"};
    ui::Child<ui::Image> btn1{this, "btn1"};
    ui::Child<ui::Image> btn{this, "btn"};
    ui::Child<ui::Text> txtCount{this, "txtCount"};
    ui::Child<UIVipProgressCom> PrgFitness1{this, "PrgFitness1"};
    ui::Child<UIGuideFinger> comGuideFinger{this, "comGuideFinger"};
    ui::Child<UIPrefabEffectWrapper> starsEftOutPoint{this, "starsEftOutPoint"};
    ui::Child<ui::Graph> clickArea{this, "clickArea"};
    ui::Child<ui::Panel> comSuperme{this, "comSuperme"};
    ui::Child<ui::Transition> tlShow{this, "tlShow"};
    ui::Child<ui::Transition> t0{this, "t0"};
};

} // namespace pumvale::UI::Game
