#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIFrankWrapper.h"

namespace pumvale::UI::Game {

/// The fatigue bar, which also shows the progress of a customer's workout.
class UIFitnessProgress final : public ui::Binding<UIFitnessProgress, ui::ProgressBar> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlb3j62e";

    ui::Child<ui::Controller> ctrl{this, "ctrl"};
    ui::Child<UIFrankWrapper> frankWrapper{this, "frankWrapper"};
};

} // namespace pumvale::UI::Game
