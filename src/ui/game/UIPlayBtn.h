#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The button that takes the multiplied race reward.
class UIPlayBtn final : public ui::Binding<UIPlayBtn, ui::Button> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlse8fj";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::Text> txtMoney{this, "txtMoney"};
    ui::Child<ui::Transition> tlLoading{this, "tlLoading"};
};

} // namespace pumvale::UI::Game
