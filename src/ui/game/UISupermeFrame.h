/*
 * Names the parts of the super customer's pane and leaves their handling to its user.
 */
#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UISupermeCom.h"

namespace pumvale::UI::Game {

/// The pane of the super customer's offer.
class UISupermeFrame final : public ui::Binding<UISupermeFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlj3s57y";

    ui::Child<ui::Graph> mark{this, "mark"};
    // The inviting button isn't a direct child of the pane; it is comSuperme->btnSuperme.
    ui::Child<UISupermeCom> comSuperme{this, "comSuperme"};
    ui::Child<ui::Panel> btnClose{this, "btnClose"};
    ui::Child<ui::Transition> tlShow{this, "tlShow"};
};

} // namespace pumvale::UI::Game
