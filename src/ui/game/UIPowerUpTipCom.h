#pragma once

#include "core/character/CharacterTypes.h"
#include "foundation/ui/Toolkit.h"

namespace pumvale::UI::Game {

/// A gain in power that pops up beside a body.
class UIPowerUpTipCom final : public ui::Binding<UIPowerUpTipCom, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxls6qt0";

    ui::Child<ui::Controller> ctrl{this, "ctrl"};
    ui::Child<ui::Text> txtPower{this, "txtPower"};
    ui::Child<ui::Transition> tlShow{this, "tlShow"};
    ui::Child<ui::Transition> tlHide{this, "tlHide"};

    /// As a value: show a small made-up gain.
    static constexpr float RANDOM_GAIN = -1;

    /// Hands the tip back to the window that showed it.
    engine::Delegate<void(UIPowerUpTipCom&)> putBack;

    void Show(MuscleType muscleType, float value);
    void Hide();
};

} // namespace pumvale::UI::Game
