#pragma once

#include "core/race/runners/PlayerSpeedRaceControl.h"

namespace engine {
class Tween;
}

namespace pumvale {

/// The avatar in the pool.
class PlayerSwimRace final : public PlayerSpeedRaceControl {
public:
    void StartRace() override;
    void EndRace(bool isWin) override;

    void Describe(engine::Fields& field) override;

private:
    void OnLanded();

    engine::Ref<engine::SceneObject> _waterFallTf;
    engine::Ref<engine::SceneObject> _fxWave;
    engine::Ref<engine::Tween> _jump;
};

} // namespace pumvale
