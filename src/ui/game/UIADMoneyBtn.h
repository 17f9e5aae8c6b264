#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The layout of the income boost's button; `QuonUIPanelBinder` puts the working class in its place.
class UIADMoneyBtn final : public ui::Binding<UIADMoneyBtn, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxllectah";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::Text> txtTime{this, "txtTime"};
    ui::Child<ui::Transition> tlLoading{this, "tlLoading"};
};

} // namespace pumvale::UI::Game
