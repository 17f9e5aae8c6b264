#pragma once

#include "core/race/runners/RaceAiBase.h"

namespace engine {
class Tween;
}

namespace pumvale {

/// A rival in the pool.
class SwimAI final : public RaceAiBase {
public:
    void EnterRace() override;
    void RaceEnd(bool isPlayDance, int danceidx) override;

    void Describe(engine::Fields& field) override;

private:
    void OnLanded();

    engine::Ref<engine::SceneObject> _waterFallTf;
    engine::Ref<engine::SceneObject> _fxWave;
    engine::Ref<engine::Tween> _jump;
};

} // namespace pumvale
