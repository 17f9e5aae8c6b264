#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The button that takes an offer's plain reward, or declines it.
class UINoVideoBtn final : public ui::Binding<UINoVideoBtn, ui::Button> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlinzsas";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<ui::Text> txtMoney{this, "txtMoney"};
};

} // namespace pumvale::UI::Game
