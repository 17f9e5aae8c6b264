#include "core/race/runners/PlayerSwimRace.h"

#include "core/character/CustomerActor.h"
#include "core/race/runners/RunnerMoves.h"
#include "engine/tween/Tween.h"

namespace pumvale {

void PlayerSwimRace::Describe(engine::Fields& field) {
    PlayerSpeedRaceControl::Describe(field);
    field.Required("waterFallTf", _waterFallTf);
    field.Required("fxWave", _fxWave);
}

void PlayerSwimRace::StartRace() {
    PlayerSpeedRaceControl::StartRace();
    _outlook->OnSwim(true);
    engine::Kill(_jump);
    _jump = Dive(*this, _waterFallTf).OnComplete({this, &PlayerSwimRace::OnLanded});
}

void PlayerSwimRace::OnLanded() {
    _isCanMove = true;
    _fxWave->SetActive(true);
}

void PlayerSwimRace::EndRace(bool isWin) {
    engine::Kill(_jump);
    _fxWave->SetActive(false);
    _isCanMove = _isRaceStart = false;
    _outlook->OnSwim(false);
    _outlook->UpdateSpeed(0);
    PlayerSpeedRaceControl::EndRace(isWin);
}

} // namespace pumvale
