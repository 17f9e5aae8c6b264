/*
 * Makes the module's components and tasks known by type, and runs its share of a frame.
 */
#include "engine/ai/Ai.h"

#include "engine/ai/nav/CharacterController.h"
#include "engine/ai/nav/NavAgent.h"
#include "engine/ai/nav/NavMesh.h"
#include "engine/ai/tree/BasicTasks.h"
#include "engine/ai/tree/BehaviourTree.h"
#include "engine/ai/tree/Composites.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void RegisterAiComponents() {
    ComponentTypes::Add<BehaviourTree, CharacterController, NavAgent, NavFloor, NavMesh, NavObstacle>();
    Task::Register<tasks::Sequence, tasks::Selector, tasks::While, tasks::Priority, tasks::Race, tasks::Repeat, tasks::Include>();
    Task::Register<tasks::Succeed, tasks::Idle, tasks::Wait, tasks::Face>();
}

void UpdateAi() {
    // The trees go first, so that a destination which a task sets is walked towards in the same
    // frame.
    BehaviourTree::UpdateAll();
    NavMesh::UpdateAll();
}

} // namespace engine
