#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIStaffAttributesCom.h"
#include "ui/game/UIStaffIcon.h"

namespace pumvale::UI::Game {

/// One member of staff in the list.
class UIStaffItemsCom final : public ui::Binding<UIStaffItemsCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxllg6a6u";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<UIStaffIcon> comStaffIcon{this, "comStaffIcon"};
    ui::Child<UIStaffAttributesCom> comStaffMove{this, "comStaffMove"};
    ui::Child<UIStaffAttributesCom> comStaffWork{this, "comStaffWork"};
};

} // namespace pumvale::UI::Game
