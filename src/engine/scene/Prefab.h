#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string_view>

namespace engine {

class DataReader;
class SceneObject;
struct ObjectFile;

/// An object template: a JSON file from which copies are made. As a field it is the file's resource path.
class Prefab {
public:
    Prefab() = default;
    /// Empty when there is no such file.
    static Prefab Load(std::string_view path);
    static Prefab Read(const DataReader& data);

    explicit operator bool() const { return _file != nullptr; }
    friend bool operator==(const Prefab&, const Prefab&) = default;

    /// A new copy, placed within `parent` as the file says. An active one wakes at once. Throws `DataError` for a malformed file.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// The same, at a place in the world, where it already stands when it wakes.
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;
    /// A copy that is switched off and has not woken.
    SceneObject& InstantiateInactive(SceneObject* parent = nullptr) const;

private:
    std::shared_ptr<const ObjectFile> _file;
};

} // namespace engine
