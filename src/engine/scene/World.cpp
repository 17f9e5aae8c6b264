/*
 * Holds the one world and destroys what is due in it, objects and components by turns, until no
 * component is left waiting.
 */
#include "engine/scene/World.h"

#include "engine/base/Time.h"
#include "engine/scene/Component.h"

namespace engine {

World& World::Get() {
    static auto& world = *new World; // Never destroyed: `ShutDown` empties it while the other modules still stand.
    return world;
}

void World::DestroyDoomed() {
    do {
        // Handlers may add to the list, so the loop goes by index and reads the size afresh.
        for (std::size_t i = 0; i < doomedObjects.size(); ++i)
            if (SceneObject* object = doomedObjects[i].object; object && doomedObjects[i].time <= Time::now()) object->DestroyImmediate();
        if (doomedComponents.empty()) break;
        for (const Ref<Component>& component : std::exchange(doomedComponents, {}))
            if (component) component->DestroyImmediate();
    } while (true);
    std::erase_if(doomedObjects, [](const DoomedObject& doomed) { return !doomed.object; });
}

} // namespace engine
