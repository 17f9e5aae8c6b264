#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The button that enters the next theme.
class UIGoBtn final : public ui::Binding<UIGoBtn, ui::Button> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxli911bj";

    ui::Child<ui::Transition> tlLoading{this, "tlLoading"};
};

} // namespace pumvale::UI::Game
