#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class Component;
class SceneObject;

/// The owner of every scene object, and the list of what is to be destroyed. Only this module uses it; the game goes through `Scene`.
struct World {
    static World& Get();

    /// The frame loop's: destroys what is due, and whatever that destroys in turn.
    void DestroyDoomed();

    struct DoomedObject {
        Ref<SceneObject> object;
        double time = 0;
    };

    std::map<Handle, std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    std::vector<DoomedObject> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

} // namespace engine
