#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The button that ends the choice of a fitness plan.
class UIFinishSelectBtn final : public ui::Binding<UIFinishSelectBtn, ui::Button> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxle2ceo";

    ui::Child<ui::Controller> ctrl{this, "ctrl"};
};

} // namespace pumvale::UI::Game
