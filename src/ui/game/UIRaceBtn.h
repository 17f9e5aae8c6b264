#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The button that starts a race; it shows the rival's power.
class UIRaceBtn final : public ui::Binding<UIRaceBtn, ui::Button> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlemgq8g";

    ui::Child<ui::Text> txtAiPower{this, "txtAiPower"};
};

} // namespace pumvale::UI::Game
