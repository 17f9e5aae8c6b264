/*
 * Supplies the pool's measures and pieces to SpeedRace, and ends the race a fixed time after the
 * player's finish.
 */
#include "core/race/SwimRaceManager.h"

#include "core/workout/FitnessPlayer.h"
#include "foundation/pool/ObjectPoolerTags.h"

namespace pumvale {

namespace {

constexpr float DANCE_SECONDS = 1.5f;

} // namespace

SwimRaceManager::SwimRaceManager()
    : SpeedRace({.poolTag = ObjectPoolerTags::SWIMPOOL, .START_DIST = 17.79f, .SPACING = 45, .END_DIST = 39.61f, .MIN_DIST = 8.3f}) {}

void SwimRaceManager::Describe(engine::Fields& field) {
    SpeedRace::Describe(field);
    field.Required("startPool", _startPiece);
    field.Required("endPool", _endPiece);
}

void SwimRaceManager::PlayerRaceEnd() {
    SpeedRace::PlayerRaceEnd();
    FitnessPlayer::inst()->TP(*_endPos[PLAYER]);
    // The swimmer has no run-out whose end could call RaceEnd, so a timer does it and leaves 1.5
    // seconds for the dance.
    CallAfter(DANCE_SECONDS, {this, &SwimRaceManager::RaceEnd});
}

} // namespace pumvale
