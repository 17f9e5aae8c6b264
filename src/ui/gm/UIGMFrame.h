/*
 * Names the debug panel's controls and log text, without attaching any handlers.
 */
#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::GM {

/// The debug panel.
class UIGMFrame final : public ui::Binding<UIGMFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://dam48tkbo66b1";

    // A Label, whereas the log below is a plain Text.
    ui::Child<ui::Label> txtAddMoneyCount{this, "txtAddMoneyCount"};
    ui::Child<ui::Button> btnAddMoney{this, "btnAddMoney"};
    ui::Child<ui::Button> btnRunRace{this, "btnRunRace"};
    ui::Child<ui::Text> txtLog{this, "txtLog"};
};

} // namespace pumvale::UI::GM
