/*
 * Builds object trees from parsed JSON in two passes. Apply walks the data, creates objects,
 * places them and attaches components, but only notes each component's block of fields in
 * _fillings. FillComponents reads those blocks once all the objects exist, so a path may lead to
 * an object that comes later in the file. Roots stay inactive and marked as under construction
 * until Activate, which has to come last. Readers and nested files are kept in members because the
 * fillings still need them in the second pass.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/base/Fields.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view OBJECT_KEYS[] = {"name",  "tag",   "layer",  "active",     "static",   "position", "rotation",
                                            "scale", "model", "prefab", "components", "children", "overrides"};

void RefuseUnknownKeys(const DataReader& data) {
    for (const auto& [key, value] : data.members())
        if (std::ranges::find(OBJECT_KEYS, key) == std::end(OBJECT_KEYS)) data.Fail(fmt::format("unknown key \"{}\"", key));
}

void SetStatic(SceneObject& object, bool isStatic) {
    object.isStatic = isStatic;
    for (SceneObject* child : object.children()) SetStatic(*child, isStatic);
}

/// An override names a component that is there already; anything else is new.
Component& FindOrAttach(SceneObject& object, const std::string& typeName, const DataReader& data) {
    const ComponentTypes::Type* type = ComponentTypes::Find(typeName);
    if (!type) data.Fail("unknown component type");
    // The match accepts subclasses too, so a block that names a base class changes the first
    // derived component found here instead of attaching another.
    for (const auto& component : object.components())
        if (type->matches(*component)) return *component;
    return object.Attach(type->make());
}

} // namespace

std::shared_ptr<ObjectFile> ObjectFile::FromFile(const std::filesystem::path& file) {
    const std::string name = Resources::DisplayName(file);
    return std::make_shared<ObjectFile>(ObjectFile{name, file.stem(), Json::Parse(ReadFile(file), name)});
}

/// Follows the paths in one component's fields.
class ObjectBuilder::Resolver final : public ReferenceResolver {
public:
    Resolver(const ObjectBuilder& builder, const Filling& filling) : _builder(builder), _filling(filling) {}

    Object* Resolve(std::string_view path, Filter filter) const override {
        SceneObject* object = path.starts_with('/') ? FromTop(path.substr(1)) : FromObject(_filling.component->object(), path);
        // The object itself is preferred if the filter takes it; otherwise its first component
        // that passes is the result.
        if (!object || filter(*object)) return object;
        for (const auto& component : object->components())
            if (filter(*component)) return component.get();
        return nullptr;
    }

private:
    SceneObject* FromObject(SceneObject& object, std::string_view path) const {
        if (!path.starts_with("../")) return object.Find(path);
        // Above an object without a parent lie the builder's roots: from there, "../B/C" looks for
        // the root "B" and then for "C" within it.
        return object.parent() ? FromObject(*object.parent(), path.substr(3)) : FromSceneTop(path.substr(3));
    }

    SceneObject* FromTop(std::string_view path) const { return _filling.top ? _filling.top->Find(path) : FromSceneTop(path); }

    SceneObject* FromSceneTop(std::string_view path) const {
        const bool anyDepth = path.starts_with("**/");
        const std::string_view below = anyDepth ? path.substr(3) : path;
        const std::string_view first = below.substr(0, below.find('/'));
        for (const Ref<SceneObject>& root : _builder._roots) {
            // For "Lamp/Bulb" the rest starts at 5, which gives "Bulb". For "Lamp" alone the
            // minimum is 4, the end of the string; 5 would make substr throw.
            if (root->name == first) return root->Find(below.substr(std::min(first.size() + 1, below.size())));
            if (SceneObject* found = anyDepth ? root->Find(path) : nullptr) return found;
        }
        return nullptr;
    }

    const ObjectBuilder& _builder;
    const Filling& _filling;
};

ObjectBuilder::~ObjectBuilder() {
    // Activate clears the mark, so this destroys only the roots of a build that was given up, for
    // instance by an exception. A root that is already gone leaves a null Ref.
    for (const Ref<SceneObject>& root : _roots)
        if (root && root->_underConstruction) root->DestroyImmediate();
}

void ObjectBuilder::BuildScene(const ObjectFile& file) {
    const DataReader& scene = Keep({file.json, file.name});
    const DataReader& objects = Keep(scene["objects"]);
    if (scene.members().size() > 1) scene.Fail("a scene holds nothing but \"objects\"");
    for (std::size_t i = 0; i < objects.size(); ++i) Apply(Keep(objects.Element(i)), AddRoot(nullptr), nullptr);
    FillComponents();
}

SceneObject& ObjectBuilder::BuildPrefab(const ObjectFile& file, SceneObject* parent) {
    SceneObject& root = AddRoot(parent);
    ApplyPrefab(file, root);
    FillComponents();
    return root;
}

bool ObjectBuilder::HasBuilt(const SceneObject& object) const {
    // Compares with the roots alone, so the answer is false for their descendants.
    return std::find(_roots.begin(), _roots.end(), &object) != _roots.end();
}

void ObjectBuilder::Activate() {
    // All are active before the first one wakes, so that it can find the others.
    std::vector<Ref<Component>> waking;
    for (const Ref<SceneObject>& root : _roots) {
        root->_underConstruction = false;
        root->SpreadActivity(waking);
    }
    SceneObject::RefreshStates(waking);
}

SceneObject& ObjectBuilder::AddRoot(SceneObject* parent) {
    SceneObject& root = SceneObject::Create("", parent);
    // Set before anything is attached: when FillComponents calls SetEnabled, the object is
    // inactive and no step runs.
    root._underConstruction = true;
    root._activeInHierarchy = false;
    _roots.emplace_back(root);
    return root;
}

void ObjectBuilder::ApplyPrefab(const ObjectFile& file, SceneObject& object) {
    // The stack holds the files being applied at this moment. A prefab that contains itself,
    // directly or through another, is found on it and refused, while the same prefab used twice
    // side by side is fine because it is popped in between.
    _openFiles.push_back(&file);
    // The object is its own top here, so "/" in a prefab's fields starts at the prefab's object,
    // wherever it is nested.
    Apply(Keep({file.json, file.name}), object, &object);
    _openFiles.pop_back();
    // Runs after Apply, so the stem also replaces a name that came from an inner prefab. A "name"
    // in the block that uses this prefab still wins, as its placement is applied later.
    if (!file.json.Find("name")) object.name = file.stem;
}

// The order decides who wins. The prefab is laid down first, and the block's own placement and
// components are applied over it. Overrides come last, so that they can reach descendants that
// came from the prefab, the model or "children".
void ObjectBuilder::Apply(const DataReader& data, SceneObject& object, Top top) {
    RefuseUnknownKeys(data);
    if (const auto prefab = data.Find("prefab")) {
        const auto file = ReadAs<std::shared_ptr<const ObjectFile>>(*prefab);
        if (!file || std::ranges::count(_openFiles, file.get()) > 0) prefab->Fail("expected another prefab, which does not hold this one");
        ApplyPrefab(*_nestedFiles.emplace_back(file), object);
    }
    if (const auto model = data.Find("model")) {
        if (!Scene::modelBuilder) model->Fail("there is no renderer to read models");
        Scene::modelBuilder(object, *model);
        SetStatic(object, object.isStatic);
    }
    ApplyPlacement(data, object);
    if (const auto components = data.Find("components")) ApplyComponents(Keep(*components), object, top);

    if (const auto found = data.Find("children")) {
        const DataReader& children = Keep(*found);
        for (std::size_t i = 0; i < children.size(); ++i) {
            SceneObject& child = SceneObject::Create("", &object);
            // The child starts with its parent's flag; a "static" key in its own block may still
            // change it.
            child.isStatic = object.isStatic;
            Apply(Keep(children.Element(i)), child, top);
        }
    }
    if (const auto found = data.Find("overrides")) {
        const DataReader& overrides = Keep(*found);
        for (const auto& [path, changes] : overrides.members()) {
            SceneObject* target = object.Find(path);
            if (!target || !target->IsChildOf(object)) overrides.Fail(fmt::format("there is no descendant \"{}\"", path));
            // An override keeps the top of the file it is written in, so its "/" does not start at
            // the overridden prefab.
            Apply(Keep(overrides[path]), *target, top);
        }
    }
}

void ObjectBuilder::ApplyPlacement(const DataReader& data, SceneObject& object) {
    if (const auto name = data.Find("name")) object.name = name->String();
    if (const auto tag = data.Find("tag")) object.tag = tag->String();
    if (const auto layer = data.Find("layer")) object.SetLayerWithChildren(LayerByName(layer->String()));
    if (const auto active = data.Find("active")) object.SetActive(active->Bool());
    if (const auto isStatic = data.Find("static")) SetStatic(object, isStatic->Bool());
    if (const auto position = data.Find("position")) object.SetLocalPosition(ReadAs<Vec3>(*position));
    if (const auto rotation = data.Find("rotation")) object.SetLocalRotation(ReadAs<Quat>(*rotation));
    if (const auto scale = data.Find("scale"))
        object.SetLocalScale(scale->json().IsNumber() ? Vec3(ReadAs<float>(*scale)) : ReadAs<Vec3>(*scale));
}

void ObjectBuilder::ApplyComponents(const DataReader& components, SceneObject& object, Top top) {
    for (const auto& [typeName, fields] : components.members()) {
        // The filling stores this reader's address, which holds because a deque does not move its
        // elements when it grows at the end.
        const DataReader& data = Keep(components[typeName]);
        _fillings.push_back({&FindOrAttach(object, typeName, data), &data, top});
    }
}

void ObjectBuilder::FillComponents() {
    // A component's blocks are read as one, so that it sees a prefab's fields and their overrides together.
    std::ranges::stable_sort(_fillings, {}, [](const Filling& filling) { return filling.component->handle(); });
    // The sort is stable, so blocks of one component lie side by side in the order they were
    // applied. Blocks for A, B and A again become A, A, B, and A is described once with both.
    for (auto next = _fillings.begin(); next != _fillings.end();) {
        Component& component = *next->component;
        // Each block needs its own resolver, as a prefab's block and its override can have
        // different tops.
        std::deque<Resolver> resolvers;
        std::vector<DataReader> blocks;
        for (; next != _fillings.end() && next->component == &component; ++next)
            blocks.push_back(next->data->With(resolvers.emplace_back(*this, *next)));

        Fields field(blocks);
        bool enabled = component.enabled();
        field("enabled", enabled);
        component.Describe(field);
        // Has to follow both "enabled" and Describe, since the names they ask for are the known
        // ones.
        field.RefuseUnknown();
        component.SetEnabled(enabled);
    }
}

} // namespace engine
