#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::GameScene {

/// The screen of a vending stand.
class UIVendingScreenCom final : public ui::Binding<UIVendingScreenCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yedm7u7bh9s33";

    ui::Child<ui::Controller> ctrlState{this, "ctrlState"};
    ui::Child<ui::Text> lbl{this, "lbl"};
};

} // namespace pumvale::UI::GameScene
