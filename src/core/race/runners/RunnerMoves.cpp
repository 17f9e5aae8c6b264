/*
 * Holds the two timed moves that end in a callback or at a standstill: a dive that gives the
 * swimmer control once it lands, and a slowdown of a runner's speed to 0. Both run as tweens on
 * the component that is passed in.
 */
#include "core/race/runners/RunnerMoves.h"

#include "core/effects/Pops.h"
#include "engine/base/Fields.h"
#include "engine/tween/Tweens.h"

namespace pumvale {

namespace {

constexpr float DIVE_SECONDS = 1.5f;
constexpr float DIVE_LENGTH = 13.3f;
constexpr float DIVE_HEIGHT = 2;
constexpr float SPLASH_DELAY = 1;
constexpr float SWIMMING_Y = -1;

/// A fast runner brakes harder, so as to stop within half of this distance.
constexpr float RUN_OUT_DISTANCE = 100;
constexpr float MAX_RUN_OUT_SECONDS = 3.5f;

} // namespace

void PoolDive::Describe(engine::Fields& field) {
    field.Required("waterFallTf", _waterFallTf);
    field.Required("fxWave", _fxWave);
}

void PoolDive::Start(engine::Component& swimmer, bool& isCanMove) {
    engine::Kill(_jump);
    // The splash comes 1 second into a dive of 1.5, so half a second before `isCanMove` turns
    // true.
    swimmer.CallAfter(SPLASH_DELAY, {&swimmer, [splashPoint = _waterFallTf] { PopSplash(*splashPoint); }});
    const engine::Vec3 block = swimmer.transform().position();
    const engine::Vec3 water{block.x, SWIMMING_Y, block.z + DIVE_LENGTH};
    // The callback keeps a reference to `isCanMove`, which must therefore live as long as the
    // jump, as a member of the swimmer does.
    _jump = engine::tween::Jump(swimmer.transform(), water, DIVE_HEIGHT, 1, DIVE_SECONDS)
                .SetEase(engine::Ease::InQuad)
                .OnComplete({&swimmer, [this, &isCanMove] {
                                 isCanMove = true;
                                 _fxWave->SetActive(true);
                             }});
}

void PoolDive::Stop() {
    engine::Kill(_jump);
    _fxWave->SetActive(false);
}

engine::Tween& RunOut(engine::Component& runner, float& speed) {
    // At speed 50 this gives 100 / 50 = 2 seconds; at 20 it would be 5, so the cap of 3.5 holds. A
    // speed of 0 or less takes the cap too, which avoids dividing by 0.
    const float seconds = speed > 0 ? std::min(RUN_OUT_DISTANCE / speed, MAX_RUN_OUT_SECONDS) : MAX_RUN_OUT_SECONDS;
    return engine::tween::Field(runner, speed, 0.0f, seconds).SetEase(engine::Ease::Linear);
}

} // namespace pumvale
