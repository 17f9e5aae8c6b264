/*
 * Builds tasks from tree files and drives each one through its life. `Load` gets the parsed file,
 * `Read` finds the maker by name, and `Configure` fills the task in, which for a composite means
 * calling `Read` again for its children. `Tick` and `Abort` share `_running`, which pairs every
 * start with one end.
 */
#include "engine/ai/tree/Task.h"

#include "engine/ai/tree/TreeScope.h"
#include "engine/base/Fields.h"

namespace engine {

namespace {

/// A parsed tree file, which all who run that tree share.
struct TreeFile {
    static constexpr std::string_view EXTENSIONS[] = {".json"};

    static std::shared_ptr<TreeFile> FromFile(const std::filesystem::path& file) {
        const std::string name = Resources::DisplayName(file);
        return std::make_shared<TreeFile>(TreeFile{name, Json::Parse(ReadFile(file), name)});
    }

    std::string name;
    Json root;
};

std::map<std::string, std::unique_ptr<Task> (*)()> makers;

} // namespace

const TreeScope& TreeScope::Of(const DataReader& data) {
    const auto* scope = dynamic_cast<const TreeScope*>(data.resolver());
    if (!scope) data.Fail("this belongs in a behaviour tree");
    return *scope;
}

void Task::Register(std::string name, Maker make) {
    makers[std::move(name)] = make;
}

std::unique_ptr<Task> Task::Make(const DataReader& data, const std::string& name) {
    const auto found = makers.find(name);
    if (found == makers.end()) data.Fail("unknown task \"" + name + "\"");
    std::unique_ptr<Task> task = found->second();
    // The scope is a temporary that is gone after loading, so the task keeps the owner's address
    // and not the scope's.
    task->_owner = &TreeScope::Of(data).owner;
    task->_name = name;
    return task;
}

std::unique_ptr<Task> Task::Read(const DataReader& data) {
    // A bare name skips `Configure`, so the fields keep their defaults and a composite has no
    // children.
    if (data.json().IsString()) return Make(data, data.String());

    std::unique_ptr<Task> task;
    for (const auto& [name, value] : data.members()) {
        if (name == "note") continue;
        if (task) data.Fail("expected one task");
        task = Make(data, name);
        task->Configure(data[name]);
    }
    if (!task) data.Fail("expected a task");
    return task;
}

std::unique_ptr<Task> Task::Load(std::string_view path, const TreeScope& scope) {
    const auto file = Resources::Require<TreeFile>(path);
    return Read(DataReader(file->root, file->name).With(scope));
}

void Task::Configure(const DataReader& data) {
    data.members();
    Fields fields(data);
    Describe(fields);
    fields.RefuseUnknown();
}

TaskStatus Task::Tick() {
    // The flag is set before `OnStart`, so if that throws, a later `Abort` still calls `OnEnd`.
    if (!std::exchange(_running, true)) OnStart();
    const TaskStatus status = OnUpdate();
    // A task that finishes by itself ends through the same `OnEnd` as one stopped from outside.
    if (status != TaskStatus::Running) Abort();
    return status;
}

std::string Task::Doing() const {
    if (!_running) return {};
    std::string children;
    ForEachRunningChild([&](const Task& child) {
        if (!children.empty()) children += ", ";
        children += child.Doing();
    });
    return children.empty() ? _name : _name + " > " + children;
}

void Task::Abort() {
    // Clearing the flag first makes a second call, even one from within `OnEnd`, do nothing.
    if (std::exchange(_running, false)) OnEnd();
}

} // namespace engine
