#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIBtnConfirmCancel.h"

namespace pumvale::UI::Game {

/// The pane of the warning that the rival is stronger.
class UIPopupChallengeWarningFrame final : public ui::Binding<UIPopupChallengeWarningFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlfes9dw";

    ui::Child<ui::Text> txtPowerTips{this, "txtPowerTips"};
    ui::Child<UIBtnConfirmCancel> btnCancel{this, "btnCancel"};
    ui::Child<UIBtnConfirmCancel> btnConfirm{this, "btnConfirm"};
};

} // namespace pumvale::UI::Game
