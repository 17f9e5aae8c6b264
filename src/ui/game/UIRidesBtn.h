#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The button that opens the decoration list; it wears a red point when the next one is affordable.
class UIRidesBtn final : public ui::Binding<UIRidesBtn, ui::Button> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlzhny8m";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::Transition> tlShow{this, "tlShow"};
    ui::Child<ui::Transition> tlHide{this, "tlHide"};
};

} // namespace pumvale::UI::Game
