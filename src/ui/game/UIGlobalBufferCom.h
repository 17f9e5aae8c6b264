#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The right-hand column of boost buttons.
class UIGlobalBufferCom final : public ui::Binding<UIGlobalBufferCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlinzsam";

    ui::Child<ui::Transition> tlIn{this, "tlIn"};
};

} // namespace pumvale::UI::Game
