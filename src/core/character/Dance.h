#pragma once

#include "engine/animation/Animator.h"

namespace pumvale {

inline constexpr int WINNER_DANCE = 0;
inline constexpr int LOSER_DANCE = 1;

/// Starts or ends a dance on a body's animator.
inline void SetDance(engine::Animator& body, bool isPlay, int danceidx) {
    body.SetInt("actionIdx", isPlay ? danceidx : 0);
    body.SetBool("isDance", isPlay);
}

} // namespace pumvale
