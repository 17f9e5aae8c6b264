/*
 * Gives typed access to a state controller, a list and a close widget, and leaves filling the list
 * and handling the close click to its user.
 */
#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The pane that lists the staff.
class UIHRFrame final : public ui::Binding<UIHRFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxllg6a6t";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::List> listStaffInfo{this, "listStaffInfo"};
    ui::Child<ui::Widget> btnClose{this, "btnClose"};
};

} // namespace pumvale::UI::Game
