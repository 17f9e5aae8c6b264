#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The portrait of a member of staff.
class UIStaffIcon final : public ui::Binding<UIStaffIcon, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxllg6a6v";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<ui::Controller> ctrlSkin{this, "ctrlSkin"};
    ui::Child<ui::Text> txtName{this, "txtName"};
};

} // namespace pumvale::UI::Game
