#pragma once

#include "engine/ai/tree/MoveTask.h"
#include "engine/scene/SceneObject.h"

namespace pumvale {

using engine::SuccessIf;
using engine::TaskStatus;
using SharedVec3 = engine::Shared<engine::Vec3>;

/// A task that serves the `Character` component of its tree's object.
template <class Character, class Base = engine::Task>
class CharacterTask : public Base {
protected:
    Character& self() {
        if (!_self) _self = this->owner().template GetComponent<Character>();
        return *_self;
    }

private:
    engine::Ref<Character> _self;
};

/// A task that walks to the object `target` or, without one, to `targetPosition`.
class TargetTask : public engine::MoveTask {
public:
    void Describe(engine::Fields& field) override {
        MoveTask::Describe(field);
        field("target", _target);
        field("targetPosition", _targetPosition);
    }

    void Reset() override {
        _target.Set(nullptr);
        _targetPosition.Set(engine::Vec3(0));
    }

protected:
    void OnStart() override {
        MoveTask::OnStart();
        WalkOn();
    }

    TaskStatus WalkOn() {
        SetDestination(_target.value() ? _target.value()->position() : _targetPosition.value());
        return TaskStatus::Running;
    }

    engine::SharedObject _target;
    SharedVec3 _targetPosition;
};

template <class Character>
using WalkTask = CharacterTask<Character, TargetTask>;

} // namespace pumvale
