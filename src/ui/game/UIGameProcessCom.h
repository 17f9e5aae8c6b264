#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The bar that shows how far both runners have come.
class UIGameProcessCom final : public ui::Binding<UIGameProcessCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxliz1f98";

    ui::Child<ui::Image> imgBar{this, "imgBar"};
    ui::Child<ui::Image> ai{this, "ai"};
    ui::Child<ui::Image> player{this, "player"};
};

} // namespace pumvale::UI::Game
