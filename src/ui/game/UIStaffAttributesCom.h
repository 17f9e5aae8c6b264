/*
 * Names the parts of one ability row, which UIStaffItemsCom holds twice and fills in ShowRow.
 */
#pragma once

#include "foundation/ui/Toolkit.h"
#include "services/ads/widgets/UIBtnStaffLevelUp.h"

namespace pumvale::UI::Game {

/// One upgradable ability of a member of staff.
class UIStaffAttributesCom final : public ui::Binding<UIStaffAttributesCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlij8l6y";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    // ShowRow picks the page "max" or "normal".
    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<UIBtnStaffLevelUp> btnLvUp{this, "btnLvUp"};
    // The text has a variable "level", which is given the stored level plus one.
    ui::Child<ui::Text> txtLv{this, "txtLv"};
};

} // namespace pumvale::UI::Game
