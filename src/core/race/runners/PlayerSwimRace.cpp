/*
 * Starts the avatar's swim with a dive and ends it at the line without a run-out.
 */
#include "core/race/runners/PlayerSwimRace.h"

#include "core/character/CustomerActor.h"

namespace pumvale {

void PlayerSwimRace::Describe(engine::Fields& field) {
    PlayerSpeedRaceControl::Describe(field);
    _dive.Describe(field);
}

void PlayerSwimRace::StartRace() {
    PlayerSpeedRaceControl::StartRace();
    _outlook->OnSwim(true);
    // _isCanMove goes to the dive instead of being set here; OnUpdate does not move the swimmer
    // until it is true.
    _dive.Start(*this, _isCanMove);
}

void PlayerSwimRace::EndRace(bool isWin) {
    _dive.Stop();
    _isCanMove = _isRaceStart = false;
    _outlook->OnSwim(false);
    _outlook->UpdateSpeed(0);
    PlayerSpeedRaceControl::EndRace(isWin);
}

} // namespace pumvale
