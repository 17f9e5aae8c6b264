/*
 * Ties the named events of an animator's clips to the avatar's methods and to splash effects, with
 * the listeners set up once in `OnStart`.
 */
#include "core/character/AnimationEvent.h"

#include "core/effects/Pops.h"
#include "core/workout/FitnessPlayer.h"
#include "engine/animation/Animator.h"

namespace pumvale {

void AnimationEvent::Describe(engine::Fields& field) {
    field("arrSplashFxPos", _arrSplashFxPos);
}

void AnimationEvent::OnStart() {
    // Null for a body with no `FitnessPlayer` above it; the two handlers then do nothing.
    _player = object().GetComponentInParent<FitnessPlayer>();

    const engine::Ref animator = GetComponent<engine::Animator>();
    animator->Listen("OnFitnessEnd", {this, &AnimationEvent::OnFitnessEnd});
    animator->Listen("OnEnd", {this, &AnimationEvent::OnEnd});
    // Two points give the events `PlaySplashFx0` and `PlaySplashFx1`. The index is captured by
    // value, as the loop's variable is gone when the event fires.
    for (int idx = 0; idx < std::ssize(_arrSplashFxPos); ++idx)
        animator->Listen("PlaySplashFx" + std::to_string(idx), {this, [this, idx] { PlaySplashFx(idx); }});
}

void AnimationEvent::OnFitnessEnd() {
    if (_player) _player->OnCreatPowerUpUI();
}

void AnimationEvent::OnEnd() {
    if (_player) _player->AnimEnd();
}

void AnimationEvent::PlaySplashFx(int idx) {
    PopSplash(*_arrSplashFxPos.at(idx));
}

} // namespace pumvale
