#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// The finger that points at the next useful action.
class UIGuideFingerCom final : public ui::Binding<UIGuideFingerCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlod2bdu";

    ui::Child<ui::Transition> tlPressHold{this, "tlPressHold"};
    ui::Child<ui::Transition> tlClick{this, "tlClick"};
};

} // namespace pumvale::UI::Game
