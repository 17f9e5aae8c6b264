/*
 * Loads scenes from their resource files into the one world, at once or over several frames, and
 * searches the objects there. An asynchronous load waits in a queue of which only the front moves,
 * so loads take over in the order they were asked for, and one whose activation is held keeps back
 * those behind it. Both ways end in `Scene::Load`, which builds the new objects, then destroys the
 * old, then activates the new.
 */
#include "engine/scene/Scene.h"

#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"

#include <deque>

namespace engine {
namespace {

constexpr float PROGRESS_WHEN_HELD = 0.9f;

std::string activeScene;
std::deque<std::shared_ptr<SceneLoad>> pendingLoads;

std::shared_ptr<ObjectFile> SceneFile(std::string_view name) {
    return Resources::Require<ObjectFile>(fmt::format("scenes/{}", name));
}

template <class F>
void DestroyRoots(F shouldGo) {
    // The loop needs a copy, because `DestroyImmediate` erases the object from the live list.
    const std::vector<Ref<SceneObject>> roots(Scene::roots().begin(), Scene::roots().end());
    for (const Ref<SceneObject>& root : roots)
        if (root && shouldGo(*root)) root->DestroyImmediate();
}

template <class F>
SceneObject* FindActive(const std::vector<SceneObject*>& objects, F matches) {
    for (SceneObject* object : objects) {
        if (!object->activeInHierarchy()) continue;
        if (SceneObject* found = matches(*object) ? object : FindActive(object->children(), matches)) return found;
    }
    return nullptr;
}

void Advance(SceneLoad& load) {
    // The first call takes progress from 0 to 0.9 and a later one from 0.9 to 1, so a load needs
    // at least two updates.
    if (load.progress == 0) {
        SceneFile(load.name);
        load.progress = PROGRESS_WHEN_HELD;
    } else if (load.allowActivation) {
        Scene::Load(load.name, load.mode);
        load.progress = 1;
        load.isDone = true;
    }
}

} // namespace

void Scene::Load(std::string_view name, LoadMode mode) {
    // Whatever can throw over a bad file runs before the first object is destroyed.
    const std::shared_ptr<ObjectFile> file = SceneFile(name);
    ObjectBuilder builder;
    builder.BuildScene(*file);
    if (mode == LoadMode::Single) {
        // The new roots are told from the old by `HasBuilt`, without which the load would destroy
        // what it has just made.
        DestroyRoots([&](const SceneObject& root) { return !root.keptAcrossLoads() && !builder.HasBuilt(root); });
        activeScene = name;
    }
    builder.Activate();
}

std::shared_ptr<SceneLoad> Scene::LoadAsync(std::string name, LoadMode mode) {
    return pendingLoads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{.name = std::move(name), .mode = mode}));
}

void Scene::UpdateLoads() {
    if (pendingLoads.empty()) return;
    // A handler may call `Clear` while the load runs. This copy keeps the load alive, and erasing
    // by value below copes with a queue that has changed.
    const std::shared_ptr<SceneLoad> load = pendingLoads.front();
    try {
        Advance(*load);
    } catch (const DataError& error) {
        load->error = error.what();
        if (onLoadFailed)
            onLoadFailed(load->error);
        else
            Log::Error("{}", load->error);
    }
    if (load->isDone || !load->error.empty()) std::erase(pendingLoads, load);
}

const std::string& Scene::activeName() {
    return activeScene;
}

const std::vector<SceneObject*>& Scene::roots() {
    return World::Get().roots;
}

SceneObject* Scene::Find(std::string_view name) {
    return FindActive(roots(), [name](const SceneObject& object) { return object.name == name; });
}

SceneObject* Scene::FindWithTag(std::string_view tag) {
    return FindActive(roots(), [tag](const SceneObject& object) { return object.tag == tag; });
}

int Scene::objectCount() {
    return static_cast<int>(World::Get().objects.size());
}

void Scene::Clear() {
    pendingLoads.clear();
    activeScene.clear();
    // Objects may leave others behind as they go, for example by handing them back to a pool.
    while (!roots().empty()) DestroyRoots([](const SceneObject&) { return true; });
}

} // namespace engine
