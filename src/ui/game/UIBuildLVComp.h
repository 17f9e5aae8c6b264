#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIBuildLV.h"

namespace pumvale::UI::Game {

/// The three grades of a machine, side by side.
class UIBuildLVComp final : public ui::Binding<UIBuildLVComp, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxltgn52y";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<UIBuildLV> comBuildFree{this, "comBuildFree"};
    ui::Child<UIBuildLV> comBuildAD{this, "comBuildAD"};
    ui::Child<UIBuildLV> comBuildGem{this, "comBuildGem"};
};

} // namespace pumvale::UI::Game
