/*
 * Names the parts of the staff offer, with its two controllers, its close loader and two ways to
 * accept.
 */
#pragma once

#include "foundation/ui/Toolkit.h"
#include "services/ads/widgets/VideoButtons.h"

namespace pumvale::UI::Game {

/// The pane that offers a new member of staff.
class UIUnlockStaffFrame final : public ui::Binding<UIUnlockStaffFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlt9mm4k";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<ui::Controller> ctrlSkin{this, "ctrlSkin"};
    ui::Child<ui::Loader> btnClose{this, "btnClose"};
    // Paying uses a plain Button, while the video offer below has its own widget type.
    ui::Child<ui::Button> btnPay{this, "btnPay"};
    ui::Child<UIBtnGetStaffMultAd> btnGetStaffMultAd{this, "btnGetStaffMultAd"};
};

} // namespace pumvale::UI::Game
