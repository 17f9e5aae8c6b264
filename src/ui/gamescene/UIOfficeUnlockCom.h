#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::GameScene {

/// The label of a pad that unlocks a room.
class UIOfficeUnlockCom final : public ui::Binding<UIOfficeUnlockCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yedm7u7blg6a1s";

    ui::Child<ui::Image> imgProgress{this, "imgProgress"};
    ui::Child<ui::Text> lblRemain{this, "lblRemain"};
};

} // namespace pumvale::UI::GameScene
