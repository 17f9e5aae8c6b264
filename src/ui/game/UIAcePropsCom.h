#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The race-boost button, with the number held.
class UIAcePropsCom final : public ui::Binding<UIAcePropsCom, ui::Button> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxllectag";

    ui::Child<ui::Text> txtNum{this, "txtNum"};
};

} // namespace pumvale::UI::Game
