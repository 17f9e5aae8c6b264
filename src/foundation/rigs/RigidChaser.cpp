/*
 * Moves an object towards a point that is set through UpdatePos or read from _tlMove2. UpdateChase
 * refreshes the point and the distance, and moves a kinematic body itself; for any other body the
 * fixed step sets the velocity. Both paths use StepMove, which works out the step, the speed and
 * the turn but leaves the position to its caller.
 */
#include "foundation/rigs/RigidChaser.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "foundation/extend/Vectors.h"

namespace pumvale {

using engine::Vec3;

namespace {

constexpr float SHORTEST_MOVE = 0.001f;

} // namespace

void RigidChaser::Describe(engine::Fields& field) {
    field("desiredVelocity", desiredVelocity);
    field("isPin2Pos", isPin2Pos);
    field("_tlMove2", _tlMove2);
}

void RigidChaser::UseKinematic(bool isKinematic) {
    engine::Ref(GetComponent<engine::Body>())->isKinematic = isKinematic;
}

void RigidChaser::SetChasing(bool chasing) {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(chasing);
    if (_rb) _rb->velocity = Vec3(0); // Nothing else would ever stop it.
    SetEnabled(chasing);
}

void RigidChaser::UpdateChase() {
    if (!enabled() || !_rb) return;
    if (_tlMove2) _posMove2 = _tlMove2->position();
    if (isPin2Pos) {
        transform().SetPosition(_posMove2);
        _curVelocity = _distance = 0;
        return;
    }
    _distance = glm::distance(transform().position(), _posMove2);
    if (_rb->isKinematic) transform().SetPosition(StepMove(engine::Time::delta()));
}

void RigidChaser::OnFixedUpdate() {
    if (!_rb || _rb->isKinematic) return;
    StepMove(engine::Time::FIXED_DELTA);
    if (FixFacing2(_fixFacing)) Face(_fixFacing);
    // The velocity follows the facing, so a direction set by FixFacing2 steers the body as well.
    _rb->velocity = transform().forward() * _curVelocity;
}

Vec3 RigidChaser::StepMove(float dt) {
    const Vec3 from = transform().position();
    // When dt is 0 the step has no length, so the division below is not reached.
    const Vec3 to = dt > 0 ? engine::MoveTowards(from, _posMove2, desiredVelocity * dt) : from;
    const float length = glm::distance(from, to);
    // At a desired speed of 5 and a dt of 0.02 a full step is 0.1 and gives 5; with only 0.04 left
    // to go it gives 2.
    _curVelocity = length < SHORTEST_MOVE ? 0 : length / dt;
    if (_curVelocity > 0) Face(QuonVector3Ext::Flat(_posMove2 - from));
    return to;
}

void RigidChaser::Face(Vec3 direction) {
    if (direction != Vec3(0)) transform().SetRotation(engine::LookRotation(direction));
}

} // namespace pumvale
