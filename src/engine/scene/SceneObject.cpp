/*
 * Keeps the tree of scene objects. The world's map owns them, while parents and the list of roots
 * hold plain pointers. Activity flows downwards: a change first settles the flags of the whole
 * subtree, then lets the affected components react. Destruction switches the tree off, ends its
 * components, unlinks it and only then retires it.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    if (parent && !parent->alive()) throw std::logic_error("\"" + name + "\" cannot be made inside an object that is gone");
    // `std::make_unique` cannot reach the private constructor.
    std::unique_ptr<SceneObject> owned(new SceneObject);
    SceneObject& object = *owned;
    World::Get().objects.emplace(object.handle(), std::move(owned));
    object.name = std::move(name);
    object._parent = parent;
    object.siblings().push_back(&object);
    if (parent) {
        object.SetParentTransform(parent, false);
        object.layer = parent->layer;
        // The flag is copied without a refresh, as the new object has no components or children to
        // tell.
        object._activeInHierarchy = parent->_activeInHierarchy;
    }
    return object;
}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayerWithChildren(int newLayer) {
    layer = newLayer;
    for (SceneObject* child : _children) child->SetLayerWithChildren(newLayer);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // All flags first, so that a component that wakes finds its whole tree active.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    RefreshStates(affected);
}

// A component that reacts may destroy others in the list, so each reference is tested when its
// turn comes.
void SceneObject::RefreshStates(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components)
        if (component) component->RefreshState();
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool active = _activeSelf && !_underConstruction && !_ending && (!_parent || _parent->_activeInHierarchy);
    // When this flag stays the same, nothing below can change on its account. Switching off a
    // parent thus skips the branch of a child that was off already.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        affected.emplace_back(*component);
    }
    for (SceneObject* child : _children) child->SpreadActivity(affected);
}

std::vector<SceneObject*>& SceneObject::siblings() {
    return _parent ? _parent->_children : World::Get().roots;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == _parent || !alive()) return;
    if (parent && !parent->alive()) throw std::logic_error("\"" + name + "\" cannot be put inside an object that is gone");
    // A cycle would send `IsChildOf` and `Path` round without end. The test also catches the
    // object itself as parent.
    if (parent && parent->IsChildOf(*this)) throw std::logic_error("\"" + name + "\" cannot be put inside itself");
    // `siblings()` goes by `_parent`, so the object must leave the old list before the change and
    // join the new one after it.
    std::erase(siblings(), this);
    _parent = parent;
    siblings().push_back(this);
    SetParentTransform(parent, keepWorldPlacement);
    RefreshActivity();
}

void SceneObject::MarkChildrenMoved() {
    for (SceneObject* child : _children) child->MarkMoved();
}

SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    if (first == ".") return Find(rest);
    if (first == "..") return _parent ? _parent->Find(rest) : nullptr;
    const bool anyDepth = first == "**";
    if (SceneObject* found = anyDepth ? Find(rest) : nullptr) return found;
    for (SceneObject* child : _children)
        if (SceneObject* found = anyDepth ? child->Find(path) : child->name == first ? child->Find(rest) : nullptr) return found;
    return nullptr;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + name : name;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    // By now the component is in the list and knows its object, so if it wakes here it can already
    // find its neighbours.
    attached.RefreshState();
    return attached;
}

void SceneObject::Destroy() {
    DestroyAfter(0);
}

void SceneObject::DestroyAfter(float seconds) {
    // With a delay of 0 the object is due at the next `World::DestroyDoomed`.
    World::Get().doomedObjects.push_back({this, Time::now() + seconds});
}

void SceneObject::DestroyImmediate() {
    // Setting `_ending` turns away a second call from a handler, and makes the refresh below
    // switch off the whole tree.
    if (!alive() || std::exchange(_ending, true)) return;
    RefreshActivity();
    // The list is a snapshot. A handler may have destroyed a component in it or moved its object
    // out of this tree, hence the tests before each `End`.
    for (Component* component : GetComponentsInChildren<Component>(Search::IncludeInactive))
        if (component->alive() && component->object().IsChildOf(*this)) component->End();
    if (!alive()) return; // A handler destroyed an ancestor.

    std::erase(siblings(), this);
    _parent = nullptr;
    // Cuts the tie to the parent's transform, yet `position()` still gives the last place in the
    // world.
    SetParentTransform(nullptr, true);
    RetireTree();
}

void SceneObject::RetireTree() {
    for (SceneObject* child : _children) child->RetireTree();
    for (const auto& component : _components) component->Retire();
    // Ownership leaves the map here, but the object is still in use on the next line, so it must
    // not be deleted on the spot.
    FreeBetweenFrames(std::move(World::Get().objects.extract(handle()).mapped()));
    Retire();
}

void SceneObject::KeepAcrossLoads() {
    // Scene loads test the mark on roots only, so a kept object has to be one.
    SetParent(nullptr);
    _keptAcrossLoads = true;
}

} // namespace engine
