/*
 * Exposes a single text by name, into which the code that holds the pane writes the power.
 */
#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The player's race power.
class UIPowerCom final : public ui::Binding<UIPowerCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxltoii9g";

    ui::Child<ui::Text> txtPower{this, "txtPower"};
};

} // namespace pumvale::UI::Game
