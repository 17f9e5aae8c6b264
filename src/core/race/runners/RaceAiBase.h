#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace pumvale {

class MuscleControl;
class NumTipsWorldUI;
class SkinControl;
struct RaceLevelData;

/// A rival: takes looks and speeds from a row of the race table, and speeds up steadily along the course.
class RaceAiBase : public engine::Component {
public:
    bool isStopRace() const { return _isStopRace; }
    void SetIsStopRace(bool isStop) { _isStopRace = isStop; }

    virtual void Init(const RaceLevelData& raceData);
    /// Takes the target's place and facing.
    void TP(const engine::Transform& target);
    /// The start signal.
    virtual void EnterRace() {}
    /// Stops, with a dance or without.
    virtual void RaceEnd(bool isPlayDance, int danceidx);

    void Describe(engine::Fields& field) override;

protected:
    void OnStart() override;
    /// After each move.
    virtual void CheckPos() {}

    engine::Ref<engine::Animator> _anim;
    float _curSpeed = 0;
    bool _isCanMove = false;
    /// Past the line the rival no longer speeds up.
    bool _isStopAddSpeed = false;

private:
    void OnUpdate() override;

    engine::Ref<MuscleControl> _muscleControl;
    engine::Ref<SkinControl> _skinControl;
    engine::Ref<NumTipsWorldUI> _powerTips;
    float _maxSpeed = 0;
    float _acceleration = 0;
    bool _isStopRace = false;
};

} // namespace pumvale
