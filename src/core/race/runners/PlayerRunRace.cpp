/*
 * Takes the avatar from the ready run through the final sprint to a stop beyond the line. EndRace
 * starts the slowdown, and its completion runs OnStopped, which starts the dance and then tells
 * the race manager that the race is over.
 */
#include "core/race/runners/PlayerRunRace.h"

#include "core/character/CustomerActor.h"
#include "core/race/SpeedRace.h"
#include "core/race/runners/RunnerMoves.h"
#include "engine/tween/Tween.h"

namespace pumvale {

void PlayerRunRace::Describe(engine::Fields& field) {
    PlayerSpeedRaceControl::Describe(field);
    field.Required("fx", _fx);
}

void PlayerRunRace::RunReady() {
    _outlook->OnRun(true);
}

void PlayerRunRace::StartRace() {
    PlayerSpeedRaceControl::StartRace();
    _fx->SetActive(true);
    _isCanMove = true;
}

void PlayerRunRace::CheckPos() {
    // _isFast makes the switch happen once a race; ExitRace clears it.
    if (_isFast || !SpeedRace::Current()->CheckPosLessThanOneTenth(transform().position().z)) return;
    _isFast = true;
    _outlook->SetRunFast(true);
}

void PlayerRunRace::EndRace(bool isWin) {
    _fx->SetActive(false);
    _outlook->SetRunOver(true);
    // Keeps OnUpdate from raising the speed while the run-out lowers it; _isCanMove stays true, so
    // the avatar still moves.
    _isStopAddSpeed = true;
    engine::Kill(_dropSpeed);
    _dropSpeed = RunOut(*this, _curSpeed).OnComplete({this, [this, isWin] { OnStopped(isWin); }});
}

void PlayerRunRace::OnStopped(bool isWin) {
    ExitRace();
    PlayerSpeedRaceControl::EndRace(isWin);
    RaceManager::inst()->RaceEnd();
}

void PlayerRunRace::ExitRace() {
    engine::Kill(_dropSpeed);
    _isCanMove = _isRaceStart = _isFast = false;
    _outlook->SetRunOver(false);
    _outlook->SetRunFast(false);
    _outlook->OnRun(false);
    _outlook->UpdateSpeed(0);
}

} // namespace pumvale
