#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::GameScene {

/// An amount of money over a pile.
class UIMoneyCom final : public ui::Binding<UIMoneyCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yedm7u7bt1nw1y";

    ui::Child<ui::Text> txtMoney{this, "txtMoney"};
    ui::Child<ui::Transition> tlShow{this, "tlShow"};
};

} // namespace pumvale::UI::GameScene
