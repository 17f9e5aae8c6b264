#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The left-hand column of boost buttons.
class UILeftGlobalBufferCom final : public ui::Binding<UILeftGlobalBufferCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlmkjqay";

    ui::Child<ui::Transition> tlIn{this, "tlIn"};
};

} // namespace pumvale::UI::Game
