#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::GameScene {

/// The label of a pad that unlocks a machine.
class UIRidesUnlockCom final : public ui::Binding<UIRidesUnlockCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yedm7u7bh0s6k";

    ui::Child<ui::Controller> ridesType{this, "ridesType"};
    ui::Child<ui::Image> imgProgress{this, "imgProgress"};
    ui::Child<ui::Text> lblRemain{this, "lblRemain"};
};

} // namespace pumvale::UI::GameScene
