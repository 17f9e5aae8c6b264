/*
 * Walks through every file under the resource root and loads it the way its top folder calls for,
 * so that a broken asset is found without playing the game. A map leads from folder name to
 * loader, and a loader reports trouble by throwing. Scenes and prefabs are built, behaviour trees
 * are woken on a throwaway object, and tables are parsed. Prefabs and trees that other files take
 * in are passed over, since they are built along with those.
 */
#include "app/components/Components.h"
#include "core/tables/GameDataManager.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Resources.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneObject.h"

#include <gmock/gmock.h>

#include <map>

namespace engine {
namespace {

namespace fs = std::filesystem;

template <class T>
void Load(const std::string& path) {
    Resources::Require<T>(path);
}

void BuildScene(const std::string& path) {
    ObjectBuilder().BuildScene(*Resources::Require<ObjectFile>(path));
}

/// Whether some file takes this one in, naming it after `lead`. Such a part may need what is around it, and is loaded with the whole.
bool IsPart(const std::string& lead, const std::string& path) {
    // Gathered once, on the first call, as every later call searches the same text. Parsing and
    // dumping each file evens out its spacing, without which `lead` might not match.
    static const std::string everything = [] {
        std::string text;
        for (const auto& entry : fs::recursive_directory_iterator(Resources::root()))
            if (entry.path().extension() == ".json") text += Json::Parse(ReadFile(entry), entry.path().string()).Dump();
        return text;
    }();
    // The quotes on both sides make the whole path match: "prefabs/Door" is not found in
    // "prefabs/DoorBig".
    return everything.find(lead + '"' + path + '"') != std::string::npos;
}

void BuildPrefab(const std::string& path) {
    if (!IsPart(R"("prefab":)", path)) ObjectBuilder().BuildPrefab(*Resources::Require<ObjectFile>(path), nullptr);
}

/// A tree is read when it wakes.
void WakeTree(const std::string& path) {
    if (IsPart(R"("Include":{"tree":)", path)) return;
    // Makes up an object in memory whose one component names the tree. The text is joined from
    // pieces, so the path has to fit between its quotes as it is.
    const ObjectFile owner{path, "Owner", Json::Parse(R"({"components": {"BehaviourTree": {"tree": ")" + path + "\"}}}")};
    ObjectBuilder builder;
    SceneObject& object = builder.BuildPrefab(owner, nullptr);
    // Building alone does not read the tree: activating the object wakes it, and a bad tree fails
    // here.
    builder.Activate();
    // Removes the object at once, so that no tree is left running while the next files load.
    object.DestroyImmediate();
}

void ParseTable(const std::string& path) {
    Json::Parse(Resources::Require<TextAsset>(path)->text, path);
}

/// The workout's tables are read as their rows, which keep to the rules of each field.
void LoadWorkoutTable(const std::string& path) {
    using pumvale::GameDataManager;
    // Pairs the start of a path with the method that reads such tables, so a path such as
    // "bundle/raceLevelData2" goes to LoadRaceLevelData. The first match wins.
    static const std::pair<std::string_view, void (GameDataManager::*)(std::string_view, const Action&)> tables[] = {
        {"bundle/handBtnData", &GameDataManager::LoadHandBtnData},
        {"bundle/footBtnData", &GameDataManager::LoadFootBtnData},
        {"bundle/moneyBtnData", &GameDataManager::LoadMoneyBtnData},
        {"bundle/decorateValueData", &GameDataManager::LoadDecorateValueData},
        {"bundle/raceLevelData", &GameDataManager::LoadRaceLevelData},
    };
    for (const auto& [lead, load] : tables)
        if (path.starts_with(lead)) return (GameDataManager::Inst().*load)(path, {});
    // Reached when no entry matches, so a new kind of table in this folder fails the test until it
    // is listed above.
    ADD_FAILURE() << "no table is read from " << path;
}

TEST(Assets, EveryFileLoads) {
    // The packages and their string tables have tests of their own, which also lay their texts out.
    const std::map<std::string, void (*)(const std::string&)> loaders = {
        {"scenes", BuildScene},
        {"prefabs", BuildPrefab},
        {"Prefabs", BuildPrefab},
        {"models", Load<Model>},
        {"animators", Load<AnimatorController>},
        {"effects", Load<ParticleEffect>},
        {"materials", Load<Material>},
        {"textures", Load<Texture>},
        {"Sound", Load<AudioClip>},
        {"trees", WakeTree},
        {"bundle", LoadWorkoutTable},
        {"cfg", ParseTable},
        {"data", ParseTable},
        {"UI", nullptr},
        {"Langue", nullptr},
    };
    // Comes before the walk, because scenes and prefabs name their components and the builder has
    // to know them.
    pumvale::RegisterComponents();

    for (const auto& entry : fs::recursive_directory_iterator(Resources::root())) {
        if (!entry.is_regular_file()) continue;
        // Resources are asked for by a path relative to the root and without extension:
        // "textures/wall.png" becomes "textures/wall", and its first part picks the loader.
        const fs::path path = entry.path().lexically_relative(Resources::root()).replace_extension();
        const auto loader = loaders.find(*path.begin());
        // A file in an unlisted folder, or directly under the root, ends the walk here. A file
        // that fails to load is only noted, and the walk goes on.
        ASSERT_NE(loader, loaders.end()) << "nothing here knows how to load " << path;
        // A null loader marks a folder whose files are known but not loaded here.
        if (!loader->second) continue;
        EXPECT_NO_THROW(loader->second(path)) << path;
    }
}

} // namespace
} // namespace engine
