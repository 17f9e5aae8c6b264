#pragma once

#include "engine/base/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class DataReader;
class Fields;
class SceneObject;
class TreeScope;

enum class TaskStatus { Success, Failure, Running };

inline TaskStatus SuccessIf(bool holds) {
    return holds ? TaskStatus::Success : TaskStatus::Failure;
}

/// A node of a behaviour tree. It starts when it is first ticked, and ends when it succeeds, fails or is aborted.
class Task {
public:
    virtual ~Task() = default;

    /// Lets tree files name these tasks, each by the name of its class.
    template <class... T>
    static void Register() {
        (Register(TypeName(typeid(T)), []() -> std::unique_ptr<Task> { return std::make_unique<T>(); }), ...);
    }

    /// Makes the task that the data describes: `"Name"`, `{"Name": {fields}}` or `{"Name": [children]}`, beside an optional "note".
    static std::unique_ptr<Task> Read(const DataReader& data);
    /// Makes the task at the top of a tree file.
    static std::unique_ptr<Task> Load(std::string_view path, const TreeScope& scope);

    TaskStatus Tick();
    /// Ends it if it is running.
    void Abort();
    /// Forgets what its fields were set to.
    virtual void Reset() {}
    /// What runs now, from this task down: "Priority > Sequence > Wait". Empty when it does not run.
    std::string Doing() const;
    bool isRunning() const { return _running; }

    virtual void Describe(Fields&) {}

protected:
    /// The object that carries the tree.
    SceneObject& owner() const { return *_owner; }

    virtual void Configure(const DataReader& data);
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    virtual void OnEnd() {}
    /// The children that run now, for `Doing`.
    virtual void ForEachRunningChild(const std::function<void(const Task&)>&) const {}

private:
    using Maker = std::unique_ptr<Task> (*)();

    static void Register(std::string name, Maker make);
    static std::unique_ptr<Task> Make(const DataReader& data, const std::string& name);

    SceneObject* _owner = nullptr;
    std::string _name;
    bool _running = false;
};

} // namespace engine
