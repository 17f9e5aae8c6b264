/*
 * Init stores the machine and the row renderer, and RefreshFitnessDataList sets the row count from
 * the machine's muscles. Init must come first, since both later steps read the machine.
 */
#include "ui/game/UIFitnessPrgItemComp.h"

#include "management/facilities/FitnessFacilities.h"
#include "ui/game/UIFitnessItmeComp.h"

namespace pumvale::UI::Game {

void UIFitnessPrgItemComp::Init(FitnessFacilities& machine) {
    _fitnessFacilities = machine;
    lstFitnessRate->itemRenderer = {this, &UIFitnessPrgItemComp::RenderFitnessRateListItem};
    if (machine.isActive()) return;
    comPrgItem->SetGrayed(true);
    comPrgItem->SetTouchable(false);
}

void UIFitnessPrgItemComp::RefreshFitnessDataList() {
    lstFitnessRate->SetItemCount(static_cast<int>(_fitnessFacilities->ftnessData().lstMuscleType.size()));
}

void UIFitnessPrgItemComp::RenderFitnessRateListItem(int index, ui::Widget& item) {
    const FitnessData& data = _fitnessFacilities->ftnessData();
    auto& row = dynamic_cast<UIFitnessItmeComp&>(item);
    row.ctrl->SetPage("rate");
    row.ShowMuscle(data.lstMuscleType.at(index));
    // Levels count from 1 and pages from 0, so level 3 gives page 2, while 0 and 1 both give page
    // 0. The rates need an entry for each muscle, as at() throws beyond the end.
    row.level->SetPage(std::max(static_cast<int>(data.lstLevelAndRate.at(index).x) - 1, 0));
}

} // namespace pumvale::UI::Game
