#pragma once

#include "foundation/ui/Toolkit.h"
#include "services/ads/widgets/VideoButtons.h"

namespace pumvale::UI::Game {

/// The offer of a box of towels or drinks.
class UIItemBoxFrame final : public ui::Binding<UIItemBoxFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlcvdw52";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<ui::Image> imgBg{this, "imgBg"};
    ui::Child<ui::Loader> btnClose{this, "btnClose"};
    ui::Child<UIBtnAD> btnGetStaff{this, "btnGetStaff"};
};

} // namespace pumvale::UI::Game
