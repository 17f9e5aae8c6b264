/*
 * Adds to `RaceAiBase` a one-time switch to a fast run and a slowdown that comes before the base
 * class ends the race.
 */
#pragma once

#include "core/race/runners/RaceAiBase.h"

namespace engine {
class Tween;
}

namespace pumvale {

/// A rival on the track.
class RunAI final : public RaceAiBase {
public:
    void RunReady();
    void EnterRace() override;
    void RaceEnd(bool isPlayDance, int danceidx) override;

    void Describe(engine::Fields& field) override;

private:
    void CheckPos() override;
    void OnStopped(bool isPlayDance, int danceidx);

    engine::Ref<engine::SceneObject> _fx;
    // The slowdown under way, kept so that a further `RaceEnd` can kill it.
    engine::Ref<engine::Tween> _dropSpeed;
    bool _isFast = false;
};

} // namespace pumvale
