#pragma once

#include "foundation/ui/Toolkit.h"
#include "services/ads/widgets/VideoButtons.h"
#include "ui/game/UIFrankWrapper.h"

namespace pumvale::UI::Game {

/// The super customer on show, with the button that invites them.
class UISupermeCom final : public ui::Binding<UISupermeCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlj3s584";

    ui::Child<UIFrankWrapper> comFrank{this, "comFrank"};
    ui::Child<UISupermeBtn> btnSuperme{this, "btnSuperme"};
    ui::Child<ui::Transition> tlRotate{this, "tlRotate"};
};

} // namespace pumvale::UI::Game
