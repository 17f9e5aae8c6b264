#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

enum class Search { ActiveOnly, IncludeInactive };

/// A thing in the scene: a transform with a name, children, and components that give it looks and behaviour.
class SceneObject final : public Transform {
public:
    /// An empty, active object, at the top of the scene or under `parent`.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    /// The promise that it will not move, which lets the renderer merge it with its neighbours. Children inherit it on loading.
    bool isStatic = false;

    void SetLayerWithChildren(int newLayer);

    /// Its own switch, whatever its ancestors' say.
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Wakes, enables or disables the components below it at once. Switching off also ends their routines.
    void SetActive(bool active);

    SceneObject* parent() const { return _parent; }
    /// Null puts it at the top of the scene.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    /// Copy the list first if the loop may add, move or destroy a child at once.
    const std::vector<SceneObject*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    SceneObject& child(int index) const { return *_children.at(index); }
    /// The object at a path such as "Arm/Hand", "../Door" or "**/hand_L" (at any depth), active or not; null when there is none.
    SceneObject* Find(std::string_view path);
    /// True also for the object itself.
    bool IsChildOf(const SceneObject& ancestor) const;
    /// The names from the top of the scene down, for messages.
    std::string Path() const;

    /// On an active object the component wakes before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    /// The first component that is a `T`, which may be a base class or an interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    /// Looks at this object, then at its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    /// Looks at this object, then at its descendants, depth first. Those that are switched off count only if asked for.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        if (T* found = GetComponent<T>()) return found;
        for (const SceneObject* child : _children)
            if (T* found = child->IsIn(search) ? child->GetComponentInChildren<T>(search) : nullptr) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        Collect(found, search);
        return found;
    }

    /// Ends the object, its children and their components at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyImmediate();
    /// Lets an object at the top of the scene outlive scene loads; any other is moved to the top first.
    void KeepAcrossLoads();
    bool keptAcrossLoads() const { return _keptAcrossLoads; }

private:
    friend class Component;
    friend class ObjectBuilder;

    SceneObject() = default;

    bool IsIn(Search search) const { return _activeSelf || search == Search::IncludeInactive; }

    template <class T>
    void Collect(std::vector<T*>& found, Search search) const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        for (const SceneObject* child : _children)
            if (child->IsIn(search)) child->Collect(found, search);
    }

    void MarkChildrenMoved() override;
    std::vector<SceneObject*>& siblings();
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    static void RefreshStates(const std::vector<Ref<Component>>& components);
    void RetireTree();

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    /// Still being read from a file: nothing on it wakes yet.
    bool _underConstruction = false;
    bool _keptAcrossLoads = false;
    bool _ending = false;
};

} // namespace engine
