/*
 * Drives a rival's running poses, effect and speed through a race. `EnterRace` lets it move,
 * `CheckPos` switches it once to the fast run, and `RaceEnd` either stops it at once or lets it
 * slow down first. Both ways meet in `OnStopped`, which clears the poses and hands over to
 * `RaceAiBase`.
 */
#include "core/race/runners/RunAI.h"

#include "core/character/Dance.h"
#include "core/race/SpeedRace.h"
#include "core/race/runners/RunnerMoves.h"
#include "engine/tween/Tween.h"

namespace pumvale {

void RunAI::Describe(engine::Fields& field) {
    RaceAiBase::Describe(field);
    field.Required("fx", _fx);
}

void RunAI::RunReady() {
    _anim->SetBool("isRunRace", true);
}

void RunAI::EnterRace() {
    _fx->SetActive(true);
    _isCanMove = true;
}

void RunAI::CheckPos() {
    // `_isFast` latches the switch, so the position is not looked up again until `OnStopped`
    // clears it.
    if (_isFast || !SpeedRace::Current()->CheckPosLessThanOneTenth(transform().position().z)) return;
    _isFast = true;
    _anim->SetBool("isRunFast", true);
}

void RunAI::RaceEnd(bool isPlayDance, int danceidx) {
    _fx->SetActive(false);
    engine::Kill(_dropSpeed);
    if (!isPlayDance) return OnStopped(false, danceidx);

    _isStopAddSpeed = true;
    _anim->SetBool("isRunOver", danceidx == WINNER_DANCE);
    _dropSpeed = RunOut(*this, _curSpeed).OnComplete({this, [this, danceidx] { OnStopped(true, danceidx); }});
}

void RunAI::OnStopped(bool isPlayDance, int danceidx) {
    _isFast = false;
    for (const char* pose : {"isRunRace", "isRunOver", "isRunFast"}) _anim->SetBool(pose, false);
    RaceAiBase::RaceEnd(isPlayDance, danceidx);
}

} // namespace pumvale
