#pragma once

#include "engine/physics/Body.h"

namespace pumvale {

/// Chases a point at a set speed: step by step if its body is kinematic, else by the body's velocity.
class RigidChaser final : public engine::Component {
public:
    /// Asked at every fixed step of a body that is not kinematic: may set the way to face, and says whether to use it.
    engine::Delegate<bool(engine::Vec3& facing)> FixFacing2;
    float desiredVelocity = 0;
    /// Stands on the point instead of chasing it.
    bool isPin2Pos = false;

    float curVelocity() const { return _curVelocity; }
    float distance() const { return _distance; }

    void UpdatePos(engine::Vec3 pos) { _posMove2 = pos; }
    void UseKinematic(bool isKinematic);
    void GiveUp() { SetChasing(false); }
    void Recover() { SetChasing(true); }
    /// The owner calls this every frame.
    void UpdateChase();

    void Describe(engine::Fields& field) override;

protected:
    void OnStart() override { _rb = GetComponent<engine::Body>(); }

private:
    void OnFixedUpdate() override;
    void SetChasing(bool chasing);
    /// Turns towards the point, and returns where the step would end.
    engine::Vec3 StepMove(float dt);
    void Face(engine::Vec3 direction);

    engine::Ref<engine::Transform> _tlMove2;
    engine::Vec3 _posMove2{0};
    engine::Ref<engine::Body> _rb;
    engine::Vec3 _fixFacing{0};
    float _curVelocity = 0;
    float _distance = 0;
};

} // namespace pumvale
