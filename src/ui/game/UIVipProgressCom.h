#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The mark of a VIP's workout.
class UIVipProgressCom final : public ui::Binding<UIVipProgressCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlk4ww7f";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::Transition> tlZoom{this, "tlZoom"};
};

} // namespace pumvale::UI::Game
