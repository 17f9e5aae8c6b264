#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The next theme's ride, filled as far as the series of rivals has come.
class UIRidesUnlockProcessCom final : public ui::Binding<UIRidesUnlockProcessCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxldz4b8v";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<ui::Image> bike{this, "bike"};
    ui::Child<ui::Image> butterfly{this, "butterfly"};
};

} // namespace pumvale::UI::Game
