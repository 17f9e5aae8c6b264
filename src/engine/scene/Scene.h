#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataReader;

/// Whether a loaded scene replaces what is there, but for the objects that are kept across loads, or joins it.
enum class LoadMode { Single, Additive };

/// A scene on its way in. It is read on one frame and, once allowed, takes over on a later one.
struct SceneLoad {
    std::string name;
    LoadMode mode = LoadMode::Single;
    bool allowActivation = true;
    /// 0.9 while activation is held, 1 when done.
    float progress = 0;
    bool isDone = false;
    /// What was wrong with the file, if anything. Such a load is never done; `Scene::onLoadFailed` hears of it.
    std::string error;
};

/// The one world of scene objects. The scene "Gym" is the resource "scenes/Gym".
class Scene {
public:
    /// Loads at once. Throws `DataError` for a missing or malformed file, and then leaves the world as it was.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode = LoadMode::Single);
    static const std::string& activeName();

    static const std::vector<SceneObject*>& roots();
    /// The first active object of that name or tag, at any depth.
    static SceneObject* Find(std::string_view name);
    static SceneObject* FindWithTag(std::string_view tag);

    template <class T>
    static std::vector<T*> FindComponents(Search search = Search::ActiveOnly) {
        std::vector<T*> found;
        for (const SceneObject* root : roots())
            if (root->activeSelf() || search == Search::IncludeInactive)
                for (T* component : root->GetComponentsInChildren<T>(search)) found.push_back(component);
        return found;
    }

    static int objectCount();
    /// Destroys every object, the kept ones too.
    static void Clear();

    /// Adds a model's nodes below `owner`, for the "model" key of scenes and prefabs; `path` is that key's value. Set by the renderer.
    static inline void (*modelBuilder)(SceneObject& owner, const DataReader& path) = nullptr;
    static inline Delegate<void(const std::string& error)> onLoadFailed;

    /// The frame loop's: moves the pending loads on.
    static void UpdateLoads();
};

} // namespace engine
