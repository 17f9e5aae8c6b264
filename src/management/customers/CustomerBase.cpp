/*
 * Connects a walker's behaviour tree, navigation agent and looks. The tree is told a desired
 * speed, while the animation follows the speed really reached, once a frame.
 */
#include "management/customers/CustomerBase.h"

#include "core/character/CustomerActor.h"
#include "engine/ai/nav/NavAgent.h"
#include "engine/ai/tree/BehaviourTree.h"
#include "engine/base/Fields.h"
#include "engine/base/Random.h"

namespace pumvale {

void CustomerBase::Describe(engine::Fields& field) {
    field("rangeSpeed", _rangeSpeed);
}

void CustomerBase::OnWake() {
    _btAI = GetComponent<engine::BehaviourTree>();
    _moverAI = GetComponent<engine::NavAgent>();
    _outlook = GetComponent<CustomerActor>();
}

void CustomerBase::OnEnable() {
    if (!_btAI) return;
    _btAI->SetEnabled(true);
    UpdateDesireSpeed();
}

void CustomerBase::OnDisable() {
    if (_btAI) _btAI->SetEnabled(false);
}

void CustomerBase::OnLateUpdate() {
    // An agent that may not move counts as standing, whatever velocity it still reports.
    _outlook->UpdateSpeed(_moverAI && _moverAI->canMove() ? glm::length(_moverAI->velocity()) : 0);
}

void CustomerBase::UpdateDesireSpeed() {
    SetDesireSpeed(engine::Random::Range(_rangeSpeed.x, _rangeSpeed.y));
}

void CustomerBase::SetDesireSpeed(float speed) {
    if (!_btAI) return;
    // At a multiplier of 0.5 a speed of 6 becomes 3, but the animation rate stays at 1; at 2 they
    // become 12 and 2.
    _btAI->Variable<float>("DesireSpeed") = speed * GlobalMulti;
    _outlook->UpdateAnmSpeed(std::max(GlobalMulti, 1.0f));
}

} // namespace pumvale
