/*
 * Offers a machine only if it is active and usable, checks it again on the click, then books it
 * and announces the choice.
 */
#include "ui/game/UIFitnessProgramItemComp.h"

#include "foundation/base/MsgType.h"
#include "management/facilities/FitnessFacilities.h"

namespace pumvale::UI::Game {

void UIFitnessProgramItemComp::Init(FitnessFacilities* machine, int machineLevel) {
    level->SetPage(machineLevel == -1 ? 1 : machineLevel);
    // Page 0 means no machine, so types move up by one: type 2 shows page 3.
    ridesType->SetPage(machine ? static_cast<int>(machine->ridesType()) + 1 : 0);
    if (!machine || !machine->isActive() || !machine->canUse()) return GreyOut();
    _rides = machine;
    onClick += {this, &UIFitnessProgramItemComp::OnClick};
}

void UIFitnessProgramItemComp::GreyOut() {
    img->SetGrayed(true);
    ctrl->SetPage("unavailable");
    SetTouchable(false);
}

void UIFitnessProgramItemComp::OnClick() {
    if (!_rides->canUse()) return GreyOut(); // Somebody took it while the player was making up their mind.
    // Touch goes off first, so one card books once.
    SetTouchable(false);
    ctrl->SetPage("chosen");
    _rides->OnBooking();
    MsgType::UPDATE_FITNESS_PROGRAM(*_rides);
}

} // namespace pumvale::UI::Game
