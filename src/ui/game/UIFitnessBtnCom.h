#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// A round badge with a limb on it.
class UIFitnessBtnCom final : public ui::Binding<UIFitnessBtnCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlk4ww7p";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
};

} // namespace pumvale::UI::Game
