#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIGoBtn.h"

namespace pumvale::UI::Game {

/// The pane that announces the next theme.
class UIPopupSettlementFrame final : public ui::Binding<UIPopupSettlementFrame, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxli911bh";

    ui::Child<ui::Controller> ctrlType{this, "ctrlType"};
    ui::Child<UIGoBtn> btnGo{this, "btnGo"};
};

} // namespace pumvale::UI::Game
