#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The picture of one muscle group.
class UIPartIconComp final : public ui::Binding<UIPartIconComp, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxla67u1g";

    ui::Child<ui::Controller> muscleType{this, "muscleType"};
};

} // namespace pumvale::UI::Game
