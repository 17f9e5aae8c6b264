#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// A notice on the management HUD.
class UITipsUICom final : public ui::Binding<UITipsUICom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlf3gb66";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<ui::Transition> tlShow{this, "tlShow"};
    ui::Child<ui::Transition> tlHide{this, "tlHide"};
};

} // namespace pumvale::UI::Game
