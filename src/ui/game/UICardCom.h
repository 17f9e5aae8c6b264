#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The card of one upgrade in the level offer.
class UICardCom final : public ui::Binding<UICardCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxli911bg";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
};

} // namespace pumvale::UI::Game
