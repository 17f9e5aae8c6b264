#pragma once

#include "engine/base/DataReader.h"
#include "engine/base/Ref.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class Component;
class SceneObject;

/// A scene or a prefab, parsed.
struct ObjectFile {
    static constexpr std::string_view EXTENSIONS[] = {".json"};
    static std::shared_ptr<ObjectFile> FromFile(const std::filesystem::path& file);

    std::string name;
    /// The file's name without folder and extension, which names a prefab's object unless it says otherwise.
    std::string stem;
    Json json;
};

/// Makes objects from a file: first all of them, then their components' fields, so that references may point anywhere.
/// Nothing wakes before `Activate`, and a builder that is dropped before then takes its objects with it.
class ObjectBuilder {
public:
    ObjectBuilder() = default;
    ObjectBuilder(const ObjectBuilder&) = delete;
    ~ObjectBuilder();

    void BuildScene(const ObjectFile& file);
    SceneObject& BuildPrefab(const ObjectFile& file, SceneObject* parent);
    bool HasBuilt(const SceneObject& object) const;
    /// Wakes the objects, in the order of the file.
    void Activate();

private:
    /// Where "/" points in one use of a file: a prefab's own object, or null for the top of a scene.
    using Top = SceneObject*;

    /// One block of fields for one component. An override adds a second.
    struct Filling {
        Component* component;
        const DataReader* data;
        Top top;
    };

    class Resolver;

    SceneObject& AddRoot(SceneObject* parent);
    void ApplyPrefab(const ObjectFile& file, SceneObject& object);
    void Apply(const DataReader& data, SceneObject& object, Top top);
    void ApplyPlacement(const DataReader& data, SceneObject& object);
    void ApplyComponents(const DataReader& components, SceneObject& object, Top top);
    void FillComponents();
    /// A reader that lasts as long as the builder.
    const DataReader& Keep(const DataReader& data) { return _readers.emplace_back(data); }

    std::vector<Ref<SceneObject>> _roots;
    std::vector<std::shared_ptr<const ObjectFile>> _nestedFiles;
    std::vector<const ObjectFile*> _openFiles;
    std::deque<DataReader> _readers;
    std::vector<Filling> _fillings;
};

} // namespace engine
