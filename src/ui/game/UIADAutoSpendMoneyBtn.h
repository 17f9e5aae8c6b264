#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The layout of the automatic-spending button; `QuonUIPanelBinder` puts the working class in its place.
class UIADAutoSpendMoneyBtn final : public ui::Binding<UIADAutoSpendMoneyBtn, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxllectal";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::Text> txtTime{this, "txtTime"};
    ui::Child<ui::Transition> tlLoading{this, "tlLoading"};
};

} // namespace pumvale::UI::Game
