#pragma once

#include "engine/ai/tree/Shared.h"
#include "engine/ai/tree/Task.h"

// The leaves that every kind of tree needs.
namespace engine::tasks {

/// Succeeds at once.
class Succeed final : public Task {
    TaskStatus OnUpdate() override { return TaskStatus::Success; }
};

/// Runs until it is aborted.
class Idle final : public Task {
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
};

/// Succeeds after `seconds`, and a random part of `spread` more.
class Wait final : public Task {
public:
    void Describe(Fields& field) override;

private:
    void OnStart() override;
    TaskStatus OnUpdate() override;

    float _seconds = 1;
    float _spread = 0;
    double _end = 0;
};

/// Turns its owner until it looks along `direction`.
class Face final : public Task {
public:
    void Describe(Fields& field) override;

private:
    TaskStatus OnUpdate() override;

    Shared<Vec3> _direction{FORWARD};
    float _degreesPerSecond = 540;
};

} // namespace engine::tasks
