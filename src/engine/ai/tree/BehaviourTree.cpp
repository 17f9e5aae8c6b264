/*
 * Loads the task tree when the component wakes and ticks its root once a frame.
 */
#include "engine/ai/tree/BehaviourTree.h"

#include "engine/ai/tree/TreeScope.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"

namespace engine {

void BehaviourTree::UpdateAll() {
    ForEachRunning([](BehaviourTree& tree) {
        // When a tick fails under `Guarded`, the abort ends the tasks left running, so the next
        // frame starts the tree from the top.
        if (tree._root && !Guarded(tree._tree, [&] { tree._root->Tick(); })) tree._root->Abort();
    });
}

void BehaviourTree::Describe(Fields& field) {
    field.Required("tree", _tree);
    field("objects", _objects);
    field("waitsForStart", _waitsForStart);
}

void BehaviourTree::OnWake() {
    for (const auto& [name, target] : _objects) Variable<Ref<SceneObject>>(name) = target;
    _root = Task::Load(_tree, TreeScope(object(), _variables));
    if (_waitsForStart) SetEnabled(false);
}

void BehaviourTree::OnDisable() {
    if (_root) _root->Abort();
}

} // namespace engine
