#pragma once

#include "ui/gamescene/PadLabel.h"

namespace pumvale::UI::GameScene {

/// The label of a pad that unlocks a room with its first machine.
class UIRidesUnlockCom final : public ui::Binding<UIRidesUnlockCom, PadLabel> {
public:
    static constexpr std::string_view URL = "ui://yedm7u7bh0s6k";

    ui::Child<ui::Controller> ridesType{this, "ridesType"};

    void InitUIType(int selectedIndex) override { ridesType->SetPage(selectedIndex); }
};

} // namespace pumvale::UI::GameScene
