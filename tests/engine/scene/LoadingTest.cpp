/*
 * Writes scenes and prefabs as JSON into a temporary folder and loads them through the engine.
 * Probe components in the files show the order in which objects wake, how references and overrides
 * came out and, when a file is bad, that nothing woke. Asynchronous loads are checked between
 * counted frames.
 */
#include "engine/base/DataError.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/TempFolder.h"
#include "support/Errors.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using test::Probe;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SceneLoading : public testing::Test {
protected:
    // Registers the type so that the files can name "Probe" as a component.
    SceneLoading() { ComponentTypes::Add<Probe>(); }

    void Write(const std::string& path, std::string_view json) {
        ReplaceFile(_assets.path() / (path + ".json"), json);
        Resources::SetRoot(_assets.path());
    }
    // Takes the inside of the list, so an empty text makes a valid scene with no objects.
    void WriteScene(const std::string& objects) { Write("scenes/Test", R"({"objects": [)" + objects + "]}"); }

private:
    TempFolder _assets;
};

TEST_F(SceneLoading, WakesInFileOrderWithReferencesInEveryDirection) {
    // A's target comes later in the file than A itself. A leading "/" starts at the top, ".."
    // climbs a level and "**" searches further down.
    WriteScene(R"(
        {"name": "A", "components": {"Probe": {"target": "/C/Deep"}}, "children": [
            {"name": "B", "components": {"Probe": {"target": "../../C"}}},
            {"name": "Off", "active": false, "components": {"Probe": {}}}]},
        {"name": "C", "components": {"Probe": {"target": "**/Deep", "enabled": false}}, "children": [{"name": "Deep"}]})");
    Probe::watched = {"wake", "enable"};

    Scene::Load("Test");

    // "Off" is inactive and doesn't wake; C's component is disabled, so it wakes without being
    // enabled.
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A wake", "A enable", "B wake", "B enable", "C wake"));
    for (const auto& [from, to] : {std::pair{"A", "C/Deep"}, {"B", "C"}, {"C", "C/Deep"}})
        EXPECT_EQ(Scene::Find(from)->GetComponent<Probe>()->target->Path(), to);
}

TEST_F(SceneLoading, PrefabsNestAndTheOutermostOverrideHolds) {
    Write("wheel", R"({"children": [{"name": "Hub", "position": [0, 0, 1], "components": {"Probe": {"number": 1, "target": "/"}}}]})");
    Write("cart", R"({"scale": 2, "children": [
        {"name": "Left", "prefab": "wheel", "overrides": {"Hub": {"components": {"Probe": {"number": 2}}}}},
        {"name": "Right", "prefab": "wheel", "overrides": {"Hub": {"components": {"Probe": {"number": 2}}}}}]})");
    // Hub's number is 1 in the wheel and 2 in the cart; the train changes only the right one to 3.
    Write("train", R"({"prefab": "cart", "overrides": {"Right/Hub": {"components": {"Probe": {"number": 3}}}}})");
    Probe::watched = {"wake"};

    SceneObject& train = Prefab::Load("train").Instantiate({10, 0, 0}, FromEuler({0, 90, 0}));

    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("Hub wake", "Hub wake"));
    const std::vector<Probe*> hubs = train.GetComponentsInChildren<Probe>();
    ASSERT_EQ(hubs.size(), 2u);
    EXPECT_EQ(hubs[0]->number, 2);
    EXPECT_EQ(hubs[1]->number, 3);
    EXPECT_EQ(hubs[1]->target->Path(), "train/Right") << "\"/\" is the top of the file that says it";
    // The hub is at z = 1, doubled by the cart's scale to 2, turned onto x and moved by 10, giving
    // 12.
    EXPECT_LT(glm::distance(hubs[0]->transform().position(), Vec3(12, 0, 0)), 1e-4f) << "a quarter turn about y takes z to x";
}

TEST_F(SceneLoading, AHeldLoadWaitsAndThenReplacesAllButWhatIsKept) {
    WriteScene(R"({"name": "New"})");
    const Ref<SceneObject> old = SceneObject::Create("Old"), kept = SceneObject::Create("Kept");
    kept->KeepAcrossLoads();

    const auto load = Scene::LoadAsync("Test");
    // Without permission to activate, the load stops at 0.9 and the old world stays.
    load->allowActivation = false;
    test::RunFrames(10);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(old && !load->isDone && !Scene::Find("New"));

    load->allowActivation = true;
    test::RunFrames(1);
    EXPECT_TRUE(!old && kept && load->isDone && Scene::Find("New"));
}

TEST_F(SceneLoading, AFailedLoadIsReportedAndDoesNotHoldUpTheNext) {
    WriteScene("");
    test::ExpectError("scenes/Nowhere.json");
    const auto failed = Scene::LoadAsync("Nowhere"), next = Scene::LoadAsync("Test");

    test::RunFrames(5);

    // Five frames on, the failed load still isn't done, so isDone can't be read as a sign that a
    // load has ended either way.
    EXPECT_FALSE(failed->isDone);
    EXPECT_TRUE(next->isDone);
}

TEST_F(SceneLoading, AMalformedFileIsNamedWithThePlaceAndLeavesTheWorldAsItWas) {
    Write("broken", R"({"children": [{"scale": "big"}]})");
    // Hen holds egg and egg is based on hen, a cycle that has to be refused rather than followed
    // for ever.
    Write("hen", R"({"children": [{"prefab": "egg"}]})");
    Write("egg", R"({"prefab": "hen"})");
    const std::pair<std::string, std::string> cases[] = {
        {"\n{]", "scenes/Test.json: parse error at line 2"},
        {std::string(500, '['), "scenes/Test.json: nested too deeply"},
        {"7", "scenes/Test.json: objects[1]: expected an object"},
        {R"({"colour": 1})", "scenes/Test.json: objects[1]: unknown key \"colour\""},
        {R"({"children": [{}, {"position": [1, 2]}]})", "objects[1].children[1].position: expected a list of 3"},
        {R"({"components": {"Nonsense": {}}})", "objects[1].components.Nonsense: unknown component type"},
        {R"({"components": {"Probe": {"numbr": 1}}})", "objects[1].components.Probe: unknown field \"numbr\""},
        {R"({"components": {"Probe": {"number": 1.5}}})", "objects[1].components.Probe.number: expected a whole number"},
        {R"({"components": {"Probe": {"target": "Lost"}}})", "Probe.target: there is no SceneObject at \"Lost\""},
        {R"({"overrides": {"Lost": {}}})", "objects[1].overrides: there is no descendant \"Lost\""},
        {R"({"prefab": "lost"})", "objects[1].prefab: there is no resource \"lost\""},
        {R"({"prefab": "broken"})", "broken.json: children[0].scale: expected a list"},
        {R"({"prefab": "hen"})", "egg.json: prefab: expected another prefab"},
    };
    const Ref<SceneObject> old = SceneObject::Create("Old");
    Probe::watched = {"wake", "destroy"};

    for (const auto& [object, problem] : cases) {
        WriteScene(R"({"components": {"Probe": {}}}, )" + object);
        EXPECT_THAT([] { Scene::Load("Test"); }, ThrowsMessage<DataError>(HasSubstr(problem)));
        // The valid first object would have noted a wake, and the count of 1 is "Old" alone, so a
        // failed load neither adds nor removes anything.
        EXPECT_TRUE(old && Scene::objectCount() == 1 && Probe::TakeNotes().empty()) << problem;
    }
}

} // namespace
} // namespace engine
