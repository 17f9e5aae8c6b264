#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::GameScene {

/// The label of a pad that upgrades a machine.
class UIRidesLevelUpCom final : public ui::Binding<UIRidesLevelUpCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yedm7u7bsuch13";

    ui::Child<ui::Image> imgProgress{this, "imgProgress"};
    ui::Child<ui::Text> lblRemain{this, "lblRemain"};
    ui::Child<ui::Text> txtLevel{this, "txtLevel"};
};

} // namespace pumvale::UI::GameScene
