#pragma once

#include "foundation/ui/Toolkit.h"
#include "ui/game/UIFitnessProgramItemComp.h"

namespace pumvale {
class FitnessFacilities;
}

namespace pumvale::UI::Game {

/// A machine of a fitness plan with the muscles that it trains.
class UIFitnessPrgItemComp final : public ui::Binding<UIFitnessPrgItemComp, ui::Panel> {
public:
    static constexpr std::string_view URL = "ui://yc3d0qxlh9s31n";

    ui::Child<ui::List> lstFitnessRate{this, "lstFitnessRate"};
    ui::Child<UIFitnessProgramItemComp> comPrgItem{this, "comPrgItem"};

    void Init(FitnessFacilities& machine);
    void RefreshFitnessDataList();

private:
    void RenderFitnessRateListItem(int index, ui::Widget& item);

    engine::Ref<FitnessFacilities> _fitnessFacilities;
};

} // namespace pumvale::UI::Game
