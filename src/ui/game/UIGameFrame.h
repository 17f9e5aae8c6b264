/*
 * Declares typed handles to the named children of one pane and adds no logic of its own. Choosing
 * the controllers' pages, playing the in and out transitions and handling clicks are left to the
 * code that holds the pane.
 */
#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIOpenBuildBtn.h"

namespace pumvale::UI::Game {

/// The management HUD's pane.
class UIGameFrame final : public ui::Binding<UIGameFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlc4221";

    ui::Child<ui::Controller> ctrlShow{this, "ctrlShow"};
    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::Text> none{this, "none"};
    ui::Child<ui::Panel> btnSetting{this, "btnSetting"};
    ui::Child<ui::Panel> tipsRoot{this, "tipsRoot"};
    ui::Child<UIOpenBuildBtn> btnOpenBuild{this, "btnOpenBuild"};
    ui::Child<ui::Transition> tlIn{this, "tlIn"};
    ui::Child<ui::Transition> tlOut{this, "tlOut"};
};

} // namespace pumvale::UI::Game
