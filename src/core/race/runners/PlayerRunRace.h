#pragma once

#include "core/race/runners/PlayerSpeedRaceControl.h"

namespace engine {
class Tween;
}

namespace pumvale {

/// The avatar on the track.
class PlayerRunRace final : public PlayerSpeedRaceControl {
public:
    void RunReady();
    void StartRace() override;
    /// Runs out beyond the line, and ends the race on coming to a stop.
    void EndRace(bool isWin) override;
    void ExitRace() override;

    void Describe(engine::Fields& field) override;

private:
    void CheckPos() override;
    void OnStopped(bool isWin);

    engine::Ref<engine::SceneObject> _fx;
    engine::Ref<engine::Tween> _dropSpeed;
    bool _isFast = false;
};

} // namespace pumvale
