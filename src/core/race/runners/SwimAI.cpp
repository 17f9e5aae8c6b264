/*
 * Ties the swimming pose to a `PoolDive`: `EnterRace` starts both, and `RaceEnd` ends both before
 * the base class finishes the race.
 */
#include "core/race/runners/SwimAI.h"

#include "engine/animation/Animator.h"
#include "engine/base/Fields.h"

namespace pumvale {

void SwimAI::Describe(engine::Fields& field) {
    RaceAiBase::Describe(field);
    _dive.Describe(field);
}

void SwimAI::EnterRace() {
    _anim->SetBool("isSwim", true);
    // The dive, not this method, sets `_isCanMove`, once the swimmer is in the water.
    _dive.Start(*this, _isCanMove);
}

void SwimAI::RaceEnd(bool isPlayDance, int danceidx) {
    _dive.Stop();
    _anim->SetBool("isSwim", false);
    RaceAiBase::RaceEnd(isPlayDance, danceidx);
}

} // namespace pumvale
