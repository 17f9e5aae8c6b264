#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// A finger that invites a tap or a hold.
class UIGuideFinger final : public ui::Binding<UIGuideFinger, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxldr9g25";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<ui::Transition> tlZoom{this, "tlZoom"};
    ui::Child<ui::Transition> tlShow{this, "tlShow"};
};

} // namespace pumvale::UI::Game
