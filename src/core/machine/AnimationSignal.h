#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"

namespace pumvale {

/// On entering a state, clears the repetition trigger, so that one fired during a repetition does not carry over.
class AnimationSignal final : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator) const override { animator.ResetTrigger("trg"); }
};

} // namespace pumvale
