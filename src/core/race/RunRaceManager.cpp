/*
 * Supplies the running track's measures and pieces to SpeedRace, and switches the finish effect
 * off on entry and on when the player crosses the line.
 */
#include "core/race/RunRaceManager.h"

#include "core/race/runners/PlayerRunRace.h"
#include "core/race/runners/RunAI.h"
#include "foundation/pool/ObjectPoolerTags.h"

namespace pumvale {

RunRaceManager::RunRaceManager()
    : SpeedRace({.poolTag = ObjectPoolerTags::RUNTRACK, .START_DIST = 24.55f, .SPACING = 49.1f, .END_DIST = 26.77f, .MIN_DIST = 2.18f}) {}

void RunRaceManager::Describe(engine::Fields& field) {
    SpeedRace::Describe(field);
    field.Required("startTrack", _startPiece);
    field.Required("endTrack", _endPiece);
    field.Required("endFx", _endFx);
}

void RunRaceManager::EnterRace() {
    SpeedRace::EnterRace();
    // Must follow the base call, which picks _raceAI. The casts to references throw std::bad_cast
    // if the level holds another kind of runner.
    dynamic_cast<PlayerRunRace&>(*PlayerRaceBase::inst()).RunReady();
    dynamic_cast<RunAI&>(*_raceAI).RunReady();
    _endFx->SetActive(false);
}

void RunRaceManager::PlayerRaceEnd() {
    SpeedRace::PlayerRaceEnd();
    _endFx->SetActive(true);
}

} // namespace pumvale
