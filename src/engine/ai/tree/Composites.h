#pragma once

#include "engine/ai/tree/Task.h"

#include <vector>

// The tasks that run other tasks.
namespace engine::tasks {

/// A task with a list of children. When it ends, it aborts those that still run.
class Composite : public Task {
public:
    void Reset() override;

protected:
    void Configure(const DataReader& data) override;
    void OnStart() override { _current = 0; }
    void OnEnd() override;
    void ForEachRunningChild(const std::function<void(const Task&)>& visit) const override;

    /// Goes on from the child that was running, for as long as the children answer `goOn`.
    TaskStatus Resume(TaskStatus goOn);
    /// The same from the first child, aborting the one that was running if it is not reached.
    TaskStatus Reconsider(TaskStatus goOn);

    std::vector<std::unique_ptr<Task>> _children;
    std::size_t _current = 0;
};

/// Runs its children one after the other, until one fails.
class Sequence final : public Composite {
    TaskStatus OnUpdate() override { return Resume(TaskStatus::Success); }
};

/// Tries its children one after the other, until one succeeds.
class Selector final : public Composite {
    TaskStatus OnUpdate() override { return Resume(TaskStatus::Failure); }
};

/// A sequence that asks its earlier children again every frame: the later ones run only while those hold.
class While final : public Composite {
    TaskStatus OnUpdate() override { return Reconsider(TaskStatus::Success); }
};

/// A selector that tries its earlier children again every frame: they take over from a later one as soon as they can.
class Priority final : public Composite {
    TaskStatus OnUpdate() override { return Reconsider(TaskStatus::Failure); }
};

/// Runs all its children side by side, and ends as the first of them does.
class Race final : public Composite {
    TaskStatus OnUpdate() override;
};

/// Runs its children as a sequence, again and again for ever, and at most once a frame.
class Repeat final : public Composite {
    TaskStatus OnUpdate() override;
};

/// Runs another tree file in its place: `{"tree": "trees/rest", "with": {"spot": "$desk"}}`. In that file "$spot" stands for the argument.
class Include final : public Composite {
    void Configure(const DataReader& data) override;
    TaskStatus OnUpdate() override { return Resume(TaskStatus::Success); }
};

} // namespace engine::tasks
