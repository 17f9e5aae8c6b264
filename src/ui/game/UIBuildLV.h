/*
 * Names the parts of a single grade card. UIBuildLVComp holds this class three times, as
 * comBuildFree, comBuildAD and comBuildGem, so a change here reaches all three.
 */
#pragma once

#include "foundation/ui/Toolkit.h"
#include "services/ads/widgets/VideoButtons.h"

namespace pumvale::UI::Game {

/// One grade of a machine on offer.
class UIBuildLV final : public ui::Binding<UIBuildLV, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxltgn52x";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<ui::Text> txtPriceRate{this, "txtPriceRate"};
    ui::Child<ui::Text> txtUse{this, "txtUse"};
    ui::Child<UIBuildBtn> btnBuild{this, "btnBuild"};
};

} // namespace pumvale::UI::Game
