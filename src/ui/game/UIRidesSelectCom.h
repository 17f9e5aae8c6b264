#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIBackBtn.h"

namespace pumvale::UI::Game {

/// The list of the theme's decorations.
class UIRidesSelectCom final : public ui::Binding<UIRidesSelectCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlzhny8l";

    ui::Child<ui::List> lstRides{this, "lstRides"};
    ui::Child<UIBackBtn> btnClose{this, "btnClose"};
    ui::Child<ui::Transition> tlBack{this, "tlBack"};

    void InitView();
    void UpdateDecorateItem();
    /// Scrolls to the decoration after `idx`.
    void OnRidesSelect(int idx);

private:
    void OnCloseClick();
};

} // namespace pumvale::UI::Game
