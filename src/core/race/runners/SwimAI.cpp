#include "core/race/runners/SwimAI.h"

#include "core/race/runners/RunnerMoves.h"
#include "engine/animation/Animator.h"
#include "engine/base/Fields.h"
#include "engine/tween/Tween.h"

namespace pumvale {

void SwimAI::Describe(engine::Fields& field) {
    RaceAiBase::Describe(field);
    field.Required("waterFallTf", _waterFallTf);
    field.Required("fxWave", _fxWave);
}

void SwimAI::EnterRace() {
    _anim->SetBool("isSwim", true);
    engine::Kill(_jump);
    _jump = Dive(*this, _waterFallTf).OnComplete({this, &SwimAI::OnLanded});
}

void SwimAI::OnLanded() {
    _isCanMove = true;
    _fxWave->SetActive(true);
}

void SwimAI::RaceEnd(bool isPlayDance, int danceidx) {
    engine::Kill(_jump);
    _fxWave->SetActive(false);
    _anim->SetBool("isSwim", false);
    RaceAiBase::RaceEnd(isPlayDance, danceidx);
}

} // namespace pumvale
