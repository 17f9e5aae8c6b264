#include "stress/Errands.h"

#include "app/launch/Launch.h"
#include "core/state/GameManager.h"
#include "core/state/SavedProgress.h"
#include "core/tables/GameDataManager.h"
#include "playtest/Driver.h"

#include <fmt/core.h>

namespace stress {
namespace {

using bots::WorkoutPlayer;

constexpr std::string_view UPGRADES[] = {WorkoutPlayer::MONEY_BUTTON, WorkoutPlayer::HAND_BUTTON, WorkoutPlayer::FOOT_BUTTON};
constexpr int MOST_GYM_ACTS = 12;
constexpr double TRAINING_SECONDS = 3;

/// The next one, which offers an advert instead when the money is short.
bool CanBuyDecoration() {
    const int next = pumvale::SavedProgress::decorateItemIdx() + 1;
    return next < pumvale::SavedProgress::DECORATION_COUNT &&
           pumvale::GameManager::inst()->money() >= pumvale::GameDataManager::Inst().GetDecorateValueData(next).cost;
}

} // namespace

void Errands::Run(Dice& dice) {
    if (!pumvale::Launch::isGym()) return RunWorkout(dice);
    if (!_gymBot) _gymBot.emplace(_gymPlayer);
    for (int left = 1 + dice.Below(MOST_GYM_ACTS); left > 0; --left) _gymBot->Act();
}

void Errands::RunWorkout(Dice& dice) {
    _workout.BackToWorkout();
    // A race that is lost pays too, and only the last win of a theme leads to the next.
    if (WorkoutPlayer::power() >= WorkoutPlayer::rivalPower() || dice.OneIn(4)) {
        _workout.EnterRace();
        _workout.FinishRace();
        return _workout.LeaveSettlement();
    }
    const int roll = dice.Below(3);
    if (roll == 0 && BuyUpgrade(dice)) return;
    if (roll == 1 && CanBuyDecoration()) return _workout.BuyDecoration(pumvale::SavedProgress::decorateItemIdx() + 1);
    _workout.Press(WorkoutPlayer::TRAINING_AREA);
    _workout.Wait(TRAINING_SECONDS);
    _workout.Release();
}

bool Errands::BuyUpgrade(Dice& dice) {
    // A button that is still sliding in, or is hidden, refuses the tap.
    for (int tries = 0; tries < std::ssize(UPGRADES); ++tries)
        if (_driver.Run(fmt::format("tap {}", dice.Pick(UPGRADES)))["ok"].AsBool()) return true;
    return false;
}

} // namespace stress
