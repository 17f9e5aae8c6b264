#pragma once

#include "ui/gamescene/PadLabel.h"

namespace pumvale::UI::GameScene {

/// The label of a pad that adds a machine to a room.
class UIRidesLevelUpCom final : public ui::Binding<UIRidesLevelUpCom, PadLabel> {
public:
    static constexpr std::string_view URL = "ui://yedm7u7bsuch13";

    ui::Child<ui::Text> txtLevel{this, "txtLevel"};

    void InitUIType(int selectedIndex) override { txtLevel->SetText(std::to_string(selectedIndex)); }
};

} // namespace pumvale::UI::GameScene
