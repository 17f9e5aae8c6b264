/*
 * Checks that a scene loaded in the background waits for permission before it replaces the current
 * one, and that numbered data updates each take effect once. Both rest on static or singleton
 * state, so the order of calls within a test matters.
 */
#include "core/loading/DataVersionUpdateTool.h"
#include "core/loading/GameSceneManager.h"
#include "core/loading/SceneAsyncLoad.h"
#include "engine/storage/Settings.h"
#include "foundation/FoundationTest.h"

namespace pumvale {
namespace {

using engine::Scene;
using testing::ElementsAre;

struct SceneLoaders : FoundationTest {
    // The scene files must exist before Home is loaded; Home is the current scene when each test
    // starts.
    SceneLoaders() {
        WriteAsset("scenes/Home.json", R"({"objects": [{"name": "Sofa"}]})");
        WriteAsset("scenes/Pool.json", R"({"objects": [{"name": "Water"}]})");
        Scene::Load("Home");
    }
};

TEST_F(SceneLoaders, HoldTheNewSceneBackUntilItIsAllowed) {
    std::vector<std::string> heard;
    GameSceneManager::onSceneLoadComplete += {Core::inst(), [&](const std::string& name) { heard.push_back(name); }};
    // The last argument, false, holds the loaded scene back: progress reaches 1 while Sofa is
    // still there, and the swap comes only after the allowance below.
    GameSceneManager::LoadSceneAsync("Pool", Call([&] { heard.push_back("start"); }), Call([&] { heard.push_back("done"); }), false);
    Wait(0.4f);
    EXPECT_EQ(SceneAsyncLoad::progress(), 0);
    Wait(2);
    EXPECT_EQ(SceneAsyncLoad::progress(), 1);
    EXPECT_TRUE(Scene::Find("Sofa"));

    SceneAsyncLoad::SetAllowSceneActivation(true);
    Frames(3);
    EXPECT_FALSE(Scene::Find("Sofa"));
    EXPECT_TRUE(Scene::Find("Water"));
    EXPECT_THAT(heard, ElementsAre("start", "done", "Pool"));
    EXPECT_EQ(GameSceneManager::previousSceneName, "Home");
}

TEST_F(SceneLoaders, DoNotLoseAnAllowanceThatComesEarly) {
    GameSceneManager::LoadSceneAsync("Pool", nullptr, nullptr, false);
    // Permission is given before any frame has run, and the load must remember it until the scene
    // is ready.
    SceneAsyncLoad::SetAllowSceneActivation(true);
    Wait(1);
    EXPECT_EQ(Scene::activeName(), "Pool");
}

TEST_F(SceneLoaders, DataUpdatesRunOnceAndGoOnFromAFailure) {
    std::vector<int> ran;
    bool broken = true;
    for (const int number : {1, 2, 5}) {
        // number is copied because the loop variable is gone when the update runs, while broken is
        // shared so that the failure can be switched off later.
        DataVersionUpdateTool::lstUpdateStructs.push_back({number, Call([&, number] {
                                                               if (number == 2 && broken) throw std::runtime_error("broken");
                                                               ran.push_back(number);
                                                           })});
    }
    const DataVersionUpdateTool& tool = DataVersionUpdateTool::inst();
    EXPECT_THROW(tool.DoDataUpdate(), std::runtime_error);
    // Update 2 failed, so the stored version stays at 1 and the next run goes on with 2 and 5
    // without repeating 1.
    EXPECT_EQ(engine::Settings::GetInt("DataUpdateVersion"), 1);
    broken = false;
    tool.DoDataUpdate();
    engine::Settings::DeleteAll();
    // With the settings wiped, a first login must mark the data as up to date, or all three
    // updates would run again.
    tool.OnFirstLogin();
    tool.DoDataUpdate();
    EXPECT_THAT(ran, ElementsAre(1, 2, 5));
}

} // namespace
} // namespace pumvale
