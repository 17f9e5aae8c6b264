/*
 * Checks labels that hang over objects in the world, and the conversion between world and screen
 * points. A probe names a component and follows an object, while the stage holds the labels on a
 * world panel and sorts them. Probes may come to life before the panel is enabled, and then wait
 * for their labels. The fixture sets up that early state, and each label test enables the panel
 * when it needs it.
 */
#include "engine/render/Camera.h"
#include "foundation/FoundationTest.h"
#include "foundation/extend/ExtendFunction.h"
#include "foundation/ui/QuonWorldUIProbe.h"
#include "foundation/ui/QuonWorldUIStageBase.h"
#include "foundation/ui/UITool.h"

namespace pumvale {
namespace {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

struct SortedStage final : QuonWorldUIStageBase {
    int sorts = 0;

    void ValidateBinder() override { UITool::LoadUIPackage("Labels", true); }
    void SortUI() override {
        // Counts the calls, to show that several new labels are sorted in one go.
        ++sorts;
        DefaultSortingRule();
    }
};

/// A stage whose panel is not enabled yet.
struct WorldUI : FoundationTest {
    Ref<ui::WorldPanel> panel;
    Ref<SortedStage> stage;

    WorldUI() {
        WriteAsset("UI/Labels/package.xml", R"(<package id="labels00"/>)");
        WriteAsset("UI/Labels/Tag.xml", R"(<panel size="100,50"/>)");
        engine::SceneObject& object = engine::SceneObject::Create("Stage");
        // The object stays inactive while it is put together, so that the stage wakes only when
        // the panel is in place and already disabled.
        object.SetActive(false);
        panel = object.AddComponent<ui::WorldPanel>();
        panel->SetEnabled(false);
        stage = object.AddComponent<SortedStage>();
        object.SetActive(true);
    }

    template <class Probe = QuonWorldUIProbe>
    static Probe& ProbeAt(Vec3 position) {
        Probe& probe = Spawn<Probe>(R"({"packageName": "Labels", "componentName": "Tag"})");
        probe.transform().SetPosition(position);
        return probe;
    }
};

TEST_F(WorldUI, ProbesGetTheirLabelsWhenTheStageIsReadyAndKeepThemInStepWithTheirObjects) {
    QuonWorldUIProbe &low = ProbeAt({0, 1, 0}), &high = ProbeAt({0, 5, 0}), &gone = ProbeAt({0, 9, 0});
    Frames(1);
    EXPECT_EQ(low.ui(), nullptr);
    // One waiting probe is destroyed and another made inactive before the stage is ready. The
    // first must get no label, the second a hidden one.
    gone.object().DestroyImmediate();
    high.object().SetActive(false);

    panel->SetEnabled(true);
    ASSERT_EQ(panel->ui()->childCount(), 2);
    Frames(2);
    EXPECT_EQ(stage->sorts, 1);
    // `low` was made first, so this order comes from the sorting, which puts the higher object in
    // front in the list.
    EXPECT_THAT(panel->ui()->children(), testing::ElementsAre(high.ui(), low.ui()));
    EXPECT_FALSE(high.ui()->visible());
    high.object().SetActive(true);
    EXPECT_TRUE(high.ui()->visible());
    low.object().DestroyImmediate();
    EXPECT_EQ(panel->ui()->childCount(), 1);
}

TEST_F(WorldUI, ABillboardFollowsItsObjectAndFacesTheCamera) {
    panel->SetEnabled(true);
    engine::Transform& camera = Spawn<engine::Camera>().transform();
    auto& probe = ProbeAt<BillboardWorldUIProbe>({0, 0, 0});
    Frames(1);
    camera.SetEulerAngles({40, 30, 0});
    probe.transform().SetPosition({1, 2, 3});
    Frames(1);
    EXPECT_LT(glm::distance(probe.ui()->displayObject().position(), Vec3(1, 2, 3)), 0.001f);
    // The label takes on the camera's own rotation, rather than turning towards the place where
    // the camera stands.
    EXPECT_LT(engine::AngleBetween(probe.ui()->displayObject().rotation(), camera.rotation()), 0.1f);
}

TEST_F(WorldUI, PointsConvertBothWaysAndAreMirroredBehindTheCamera) {
    Spawn<engine::Camera>();
    // This conversion answers in UI units, where the middle of the screen is (540, 960). The
    // UITool ones below use pixels, where it is (270, 480).
    EXPECT_LT(glm::distance(ExtendFunction::WorldToUI({0, 0, 10}), Vec2(540, 960)), 0.01f);
    const Vec2 above = UITool::WorldPosToUIGlobalPos({0, 1, 10});
    EXPECT_LT(above.y, 480);
    EXPECT_LT(glm::distance(UITool::UIGlobalPosToWorldPos(above, 10), Vec3(0, 1, 10)), 0.001f);
    // A point straight behind the camera must not land in the middle of the screen: it comes out
    // at (270 - 540, 480 + 960), one screen to the left and one down.
    EXPECT_LT(glm::distance(UITool::WorldPosToUIGlobalPos({0, 0, -10}), Vec2(-270, 1440)), 0.01f);
}

} // namespace
} // namespace pumvale
