/*
 * Describes one muscle row, used both as the goal in UIFitnessPlanFrame and as a list row in
 * UIFitnessPrgItemComp.
 */
#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIPartIconComp.h"

namespace pumvale {
// Declared without its values, which is enough for the casts below.
enum class MuscleType;
}

namespace pumvale::UI::Game {

/// A customer's goal for one muscle group.
class UIFitnessItmeComp final : public ui::Binding<UIFitnessItmeComp, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxle2cel";

    ui::Child<ui::Controller> ctrl{this, "ctrl"};
    ui::Child<ui::Controller> muscleType{this, "muscleType"};
    ui::Child<ui::Controller> level{this, "level"};
    ui::Child<ui::Image> progress{this, "progress"};
    ui::Child<UIPartIconComp> comIcon{this, "comIcon"};
    ui::Child<ui::Text> txtGoal{this, "txtGoal"};
    ui::Child<ui::Text> txtPartType{this, "txtPartType"};
    ui::Child<ui::Text> txtValue{this, "txtValue"};
    ui::Child<ui::Text> txtProgress{this, "txtProgress"};
    ui::Child<ui::Text> txtRate{this, "txtRate"};

    void ShowMuscle(MuscleType muscle) {
        // The enum's number is the page index, so the pages must follow the order of its values.
        // The icon has a controller of its own and needs the same page.
        muscleType->SetPage(static_cast<int>(muscle));
        comIcon->muscleType->SetPage(static_cast<int>(muscle));
    }
};

} // namespace pumvale::UI::Game
