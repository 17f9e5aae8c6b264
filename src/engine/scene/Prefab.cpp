/*
 * Loads prefab files and makes copies of them. Each way of instantiating goes through Copy, which
 * builds the objects, lets a function adjust them and then activates them. If building or
 * adjusting throws, the builder takes the unfinished copy with it.
 */
#include "engine/scene/Prefab.h"

#include "engine/base/Fields.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// `prepare` sees the copy before it wakes.
template <class F>
SceneObject& Copy(const ObjectFile* file, SceneObject* parent, F prepare) {
    if (!file) throw std::logic_error("an empty prefab cannot be copied");
    ObjectBuilder builder;
    SceneObject& copy = builder.BuildPrefab(*file, parent);
    // The fields are filled by now but nothing has woken, so a position or SetActive(false) given
    // here is in force before Activate.
    prepare(copy);
    builder.Activate();
    return copy;
}

} // namespace

Prefab Prefab::Load(std::string_view path) {
    Prefab prefab;
    prefab._file = Resources::Load<ObjectFile>(path);
    return prefab;
}

Prefab Prefab::Read(const DataReader& data) {
    Prefab prefab;
    ReadValue(data, prefab._file);
    return prefab;
}

SceneObject& Prefab::Instantiate(SceneObject* parent) const {
    return Copy(_file.get(), parent, [](SceneObject&) {});
}

SceneObject& Prefab::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    return Copy(_file.get(), parent, [&](SceneObject& copy) { copy.SetPositionAndRotation(position, rotation); });
}

SceneObject& Prefab::InstantiateInactive(SceneObject* parent) const {
    return Copy(_file.get(), parent, [](SceneObject& copy) { copy.SetActive(false); });
}

} // namespace engine
