/*
 * Names the controller, text and transition of the power gain label, which keeps no amount of its
 * own.
 */
#pragma once

#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::GameScene {

/// A customer's gain in power.
class UIPowerUpCom final : public ui::Binding<UIPowerUpCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yedm7u7bjq201j";

    ui::Child<ui::Controller> ctrl{this, "ctrl"};
    ui::Child<ui::Text> txtPower{this, "txtPower"};
    ui::Child<ui::Transition> tlShow{this, "tlShow"};
};

} // namespace pumvale::UI::GameScene
