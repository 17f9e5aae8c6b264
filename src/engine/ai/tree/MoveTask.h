#pragma once

#include "engine/ai/tree/Shared.h"
#include "engine/ai/tree/Task.h"

namespace engine {

class NavAgent;

/// The base of the tasks that walk their owner's `NavAgent`, at `speed`, until it is within `arriveDistance` of its destination.
class MoveTask : public Task {
public:
    void Describe(Fields& field) override;

protected:
    void OnStart() override;
    /// Halts the agent, unless another task has given it a destination since.
    void OnEnd() override;

    /// Returns whether a path was asked for.
    virtual bool SetDestination(Vec3 destination);
    bool HasArrived();
    void Stop();

private:
    Shared<float> _speed{5};
    float _arriveDistance = 0.05f;
    Ref<NavAgent> _agent;
    Vec3 _destination{0};
};

} // namespace engine
