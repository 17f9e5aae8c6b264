/*
 * Brings the race HUD's dial, click area, progress bar, finger and props together under one pane.
 * It neither reads input nor follows the race; the code that runs the HUD does both through these
 * fields.
 */
#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIAcePropsCom.h"
#include "ui/game/UIGameProcessCom.h"
#include "ui/game/UIGuideFinger.h"
#include "ui/game/UISpeedDialCom.h"

namespace pumvale::UI::Game {

/// The race HUD's pane.
class UIRaceFrame final : public ui::Binding<UIRaceFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlbbel8h";

    ui::Child<UISpeedDialCom> comDial{this, "comDial"};
    ui::Child<ui::Graph> clickArea{this, "clickArea"};
    // Has no methods of its own, so the runners' images are moved from outside.
    ui::Child<UIGameProcessCom> comGamePrg{this, "comGamePrg"};
    ui::Child<UIGuideFinger> comFinger{this, "comFinger"};
    ui::Child<UIAcePropsCom> comAceProps{this, "comAceProps"};
    ui::Child<ui::Transition> tlStart{this, "tlStart"};
};

} // namespace pumvale::UI::Game
