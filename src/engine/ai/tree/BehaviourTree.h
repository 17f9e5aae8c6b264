#pragma once

#include "engine/ai/tree/Task.h"
#include "engine/ai/tree/Variables.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instances.h"

namespace engine {

/// Ticks a tree of tasks every frame while it is enabled. The tree begins again when it has ended, and after having been disabled.
///
/// Fields: `tree`, the file's resource path; `objects`, the scene objects that the tree knows as variables, by name;
/// `waitsForStart`, which keeps it still until code enables it.
class BehaviourTree final : public Component, public Instances<BehaviourTree> {
public:
    /// The frame loop's.
    static void UpdateAll();

    template <class T>
    T& Variable(std::string_view name) {
        return _variables.Get<T>(name);
    }

    /// The tasks that run now, from the top: "Priority > Sequence > Wait". Empty while it is disabled.
    std::string Doing() const { return _root ? _root->Doing() : std::string(); }

    void Describe(Fields& field) override;

protected:
    void OnWake() override;
    void OnDisable() override;

private:
    std::string _tree;
    std::map<std::string, Ref<SceneObject>> _objects;
    bool _waitsForStart = false;
    Variables _variables;
    std::unique_ptr<Task> _root;
};

} // namespace engine
