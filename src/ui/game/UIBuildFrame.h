/*
 * Gives other code typed access to the parts of the machine pane. The grade cards are reached
 * through compBuildLV, and the pane and its close button have separate show transitions.
 */
#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIBuildLVComp.h"

namespace pumvale::UI::Game {

/// The pane that offers three grades of a machine.
class UIBuildFrame final : public ui::Binding<UIBuildFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxltgn52w";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<UIBuildLVComp> compBuildLV{this, "compBuildLV"};
    ui::Child<ui::Panel> btnClose{this, "btnClose"};
    ui::Child<ui::Transition> tlShowUI{this, "tlShowUI"};
    ui::Child<ui::Transition> tlShowCloseBtn{this, "tlShowCloseBtn"};
};

} // namespace pumvale::UI::Game
