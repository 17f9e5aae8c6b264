/*
 * Names the parts of the buying button, which each UIRidesItemCom holds as btnBuild.
 */
#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The button that buys a decoration.
class UIUnLockBtn final : public ui::Binding<UIUnLockBtn, ui::Button> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlzhny8k";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    // Gems and the ordinary price have separate texts.
    ui::Child<ui::Text> txtGem{this, "txtGem"};
    ui::Child<ui::Text> txtPrice{this, "txtPrice"};
    ui::Child<ui::Transition> tlLoading{this, "tlLoading"};
};

} // namespace pumvale::UI::Game
