#pragma once

#include "engine/scene/Component.h"

namespace engine {
class BehaviourTree;
class NavAgent;
} // namespace engine

namespace pumvale {

class CustomerActor;

/// A walking character. Its object also carries a `NavAgent`, a `BehaviourTree` and a `CustomerActor`.
/// Field: `rangeSpeed`, the least and the most walking speed.
class CustomerBase : public engine::Component {
public:
    static inline float GlobalMulti = 1;

    virtual void UpdateDesireSpeed();

    void Describe(engine::Fields& field) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Tells the tree how fast to walk.
    void SetDesireSpeed(float speed);

    engine::Ref<engine::NavAgent> _moverAI;
    engine::Ref<engine::BehaviourTree> _btAI;
    engine::Ref<CustomerActor> _outlook;

private:
    void OnLateUpdate() override;

    engine::Vec2 _rangeSpeed{6, 7};
};

} // namespace pumvale
