#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIPartIconComp.h"

namespace pumvale::UI::Game {

/// The bubble that shows which muscle a customer dreams of.
class UIDreamBubbleCom final : public ui::Binding<UIDreamBubbleCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlqbz323";

    ui::Child<UIPartIconComp> comPartIcon{this, "comPartIcon"};
    ui::Child<ui::Transition> tlShow{this, "tlShow"};
};

} // namespace pumvale::UI::Game
