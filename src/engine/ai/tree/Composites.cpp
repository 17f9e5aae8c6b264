/*
 * Runs lists of child tasks, with `_current` marking the child to go on from. `Resume` walks
 * forward from it, `Reconsider` rewinds first, and a task's `goOn` status decides when the walk
 * stops.
 */
#include "engine/ai/tree/Composites.h"

#include "engine/ai/tree/TreeScope.h"

namespace engine::tasks {

void Composite::Configure(const DataReader& data) {
    for (std::size_t i = 0; i < data.size(); ++i) _children.push_back(Read(data.Element(i)));
}

void Composite::Reset() {
    for (const auto& child : _children) child->Reset();
}

void Composite::OnEnd() {
    for (const auto& child : _children) child->Abort();
}

void Composite::ForEachRunningChild(const std::function<void(const Task&)>& visit) const {
    for (const auto& child : _children)
        if (child->isRunning()) visit(*child);
}

TaskStatus Composite::Resume(TaskStatus goOn) {
    for (; _current < _children.size(); ++_current)
        if (const TaskStatus status = _children[_current]->Tick(); status != goOn) return status;
    return goOn;
}

TaskStatus Composite::Reconsider(TaskStatus goOn) {
    const std::size_t previous = std::exchange(_current, 0);
    const TaskStatus status = Resume(goOn);
    // If child 2 was running and the walk stops at child 0, then 0 < 2 and child 2 is aborted. A
    // walk that gets to 2 has ticked it already.
    if (_current < previous) _children[previous]->Abort();
    return status;
}

TaskStatus Race::OnUpdate() {
    for (const auto& child : _children)
        if (const TaskStatus status = child->Tick(); status != TaskStatus::Running) return status;
    return TaskStatus::Running;
}

TaskStatus Repeat::OnUpdate() {
    // Failure restarts the list just as success does.
    if (Resume(TaskStatus::Success) != TaskStatus::Running) _current = 0;
    return TaskStatus::Running;
}

void Include::Configure(const DataReader& data) {
    // The included tree shares the owner and the variables, but not the outer arguments.
    const TreeScope& outer = TreeScope::Of(data);
    _children.push_back(Load(data["tree"].String(), TreeScope(outer.owner, outer.variables, data.Find("with"))));
}

} // namespace engine::tasks
