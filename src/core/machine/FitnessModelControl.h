#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Tween;
} // namespace engine

namespace pumvale {

/// One look of a machine: its animator, the prop that lies on it while nobody holds that, and its good and broken states.
class FitnessModelControl final : public engine::Component {
public:
    void PlayAnim(bool isWork);
    void ChangeAnimSpeed(float speed);
    void StopAnim(bool isStop, float animSpeed);
    void SetAnimTrg();
    void SetAnimLoop(bool isLoop);
    void DisPlayFitnessObj(bool isShow);
    void ChangeObjState(bool isGood);
    void PlayShowAnm();

    /// Fields, all optional: `obj_G`, `obj_P`, `fitnessObj`, `fitnessAnim`.
    void Describe(engine::Fields& field) override;

private:
    engine::Ref<engine::SceneObject> _obj_G;
    engine::Ref<engine::SceneObject> _obj_P;
    engine::Ref<engine::SceneObject> _fitnessObj;
    engine::Ref<engine::Animator> _fitnessAnim;
    engine::Ref<engine::Tween> _tlAnm;
    engine::Vec3 _originScale{1};
};

} // namespace pumvale
