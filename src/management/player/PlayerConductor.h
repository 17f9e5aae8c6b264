#pragma once

#include "management/jobs/Conductor.h"

namespace pumvale {

/// The player's working body, with its tools and their sounds. Further fields: `speed2Sit`, `saobaObj` (the mop), `medicalKitObj`.
class PlayerConductor final : public Conductor {
public:
    PlayerConductor() { _isPlayer = true; }

    void Move2Sit(engine::SceneObject& seat) override { Move2Sit(seat, {}); }
    void Move2Sit(engine::SceneObject& seat, engine::Action onSeated);
    void LeaveSit(engine::SceneObject& seat) override;
    void PlayWork(IInterrupt& job) override;
    void StopWork(IInterrupt& job) override;
    float GetWorkEfficiency(WorkType type) const override;

    void Describe(engine::Fields& field) override;

private:
    float _speed2Sit = 10;
    engine::Ref<engine::SceneObject> _saobaObj, _medicalKitObj;
};

} // namespace pumvale
