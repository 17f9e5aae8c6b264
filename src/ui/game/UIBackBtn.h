#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The button that closes the decoration list.
class UIBackBtn final : public ui::Binding<UIBackBtn, ui::Button> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxly83nd1";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::Transition> tlShow{this, "tlShow"};
    ui::Child<ui::Transition> tlHide{this, "tlHide"};
};

} // namespace pumvale::UI::Game
