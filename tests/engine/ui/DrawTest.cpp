/*
 * Renders the stage offscreen and checks the colours of single points in the captured picture. A
 * test builds its widgets from markup, calls Shoot, and then asks Is or Share, which both read the
 * latest shot. After any change to the widgets another Shoot is needed before the checks can see
 * it. Scene objects shown inside the interface, and panels placed in the world, go through the
 * same path.
 */
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Display.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/world/WorldPanel.h"
#include "support/Errors.h"

namespace engine::ui {
namespace {

// INK and PAPER are the #2B2350 and #808000 used in the markup below and must change together with
// it.
constexpr Rgba8 RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255}, INK{0x2B, 0x23, 0x50, 255},
    PAPER{128, 128, 0, 255};

class UiDraw : public UiTest {
protected:
    void Shoot() {
        Canvas canvas;
        Stage::Draw(canvas);
        renderer.DrawFrame(canvas);
        shot = renderer.Capture();
    }

    bool Is(Vec2 point, Rgba8 color) const {
        // Points are given in stage units, while the shot is in pixels.
        const IVec2 pixel(point * Stage::scaleFactor());
        // Only red, green and blue count. The tolerance admits slight blending: 6 off in all three
        // channels is a distance of 10.4 and passes, 7 off is 12.1 and fails.
        return glm::distance(Vec3(shot.At(pixel.x, pixel.y)), Vec3(color)) < 12;
    }

    /// How much of the area has that colour.
    float Share(const Rect& area, Rgba8 color) const {
        float count = 0;
        for (int y = 0; y < static_cast<int>(area.height); ++y)
            for (int x = 0; x < static_cast<int>(area.width); ++x) count += Is(area.min() + Vec2(x, y), color) ? 1 : 0;
        // An empty area gives 0/0, which is NaN, so a check with EXPECT_GT fails instead of
        // passing unnoticed.
        return count / (area.width * area.height);
    }

    // Must stay above the renderer, which is constructed from it.
    Display display{{.offscreen = true}};
    Renderer renderer{display};
    engine::Image shot;
};

TEST_F(UiDraw, AWindowWithAButtonAListAndTextInThreeScripts) {
    AddPackage({{"package.xml", R"(<package><style name="text" fontSize="90" outline="8" outlineColor="#2B2350"/></package>)"},
                {"Row.xml", R"(<panel size="400,100"><graph size="100%" color="#0000FF"/></panel>)"},
                {"Main.xml", R"(<panel size="1080,1920"><graph size="100%" color="#808000"/>
                    <button pos="100,100" size="400,200"><graph size="100%" radius="80" color="#00FF00" outline="12" outlineColor="#2B2350"/></button>
                    <list item="Row" count="9" gap="20" pos="600,100" size="400,300"/>
                    <text name="latin" text="Workout" pos="100,600"/>
                    <text name="thai" text="ออกกำลังกาย" pos="100,800"/>
                    <text name="chinese" text="继续锻炼" pos="100,1000"/></panel>)"}});
    const Ref<Window> window = Create<Window>();
    window->SetContentPane(*Factory::Create("Test", "Main"));
    window->Show();
    Shoot();

    EXPECT_TRUE(Is({300, 200}, GREEN));
    EXPECT_TRUE(Is({300, 106}, INK));
    // The corner's circle has its centre at (180, 180) and a radius of 80; this point is about 105
    // away from it.
    EXPECT_TRUE(Is({106, 106}, PAPER)) << "the corner is round";
    // Rows of 100 with gaps of 20 begin at 100, 220 and 340. The third would reach 440, but the
    // list ends at 400, so 390 is blue and 410 is not.
    EXPECT_TRUE(Is({800, 390}, BLUE));
    EXPECT_TRUE(Is({800, 210}, PAPER)) << "there is a gap between items";
    EXPECT_TRUE(Is({800, 410}, PAPER)) << "the list clips";
    for (const char* script : {"latin", "thai", "chinese"}) {
        const Rect box = RectOf(Get(*window->contentPane(), script));
        // Fill and outline are measured separately, so a script whose glyphs come out without
        // either one fails.
        EXPECT_GT(Share(box, WHITE), 0.15f) << script;
        EXPECT_GT(Share(box, INK), 0.15f) << script;
    }
    EXPECT_EQ(Stage::missingGlyphs(), 0);
    EXPECT_LE(renderer.stats().drawCalls, 6);

    Press({300, 200});
    Wait(0.5f);
    Shoot();
    // Unpressed, this point lies in the outline, which covers x from 100 to 112; it shows the
    // background only once the button has shrunk.
    EXPECT_TRUE(Is({106, 200}, PAPER)) << "a pressed button is squashed";
    Release();
}

TEST_F(UiDraw, PicturesAreSlicedFilledFlippedAndGrayed) {
    Show(R"(<panel size="100%"><graph size="100%" color="#808000"/>
        <image src="quarters" size="200" fill="clockwise" amount="0.375"/>
        <image src="quarters" x="300" size="200" fill="bottom" amount="0.25"/>
        <image src="quarters" x="600" size="200" flip="x"/>
        <image src="quarters" y="300" size="200" grayed="true"/>
        <loader src="quarters" pos="300,300" size="400,200"/>
        <image src="sliced" y="600" size="1000,200"/></panel>)",
         {{"package.xml", R"(<package><picture name="sliced" slice="24,24,8,8"/></package>)"}, {"sliced.png", QuartersPng()}});
    Shoot();

    const std::pair<Vec2, Rgba8> expected[] = {
        {{150, 50}, GREEN},  {{190, 140}, WHITE}, {{140, 190}, PAPER},
        {{50, 50}, PAPER},   {{350, 170}, BLUE},  {{350, 130}, PAPER},
        {{650, 50}, GREEN},  {{750, 50}, RED},    {{50, 350}, {76, 76, 76, 255}},
        {{350, 350}, PAPER}, {{450, 350}, RED},   {{10, 610}, RED},
        {{100, 610}, GREEN}, {{100, 700}, WHITE},
    };
    for (const auto& [point, color] : expected) EXPECT_TRUE(Is(point, color)) << point.x << "," << point.y;
}

TEST_F(UiDraw, PicturesNewToAFrameShowInItAndABrokenOneIsReportedOnce) {
    Show(R"(<panel size="100%"><graph size="100%" color="#808000"/>
        <image src="quarters" size="400"/><image src="broken" x="500" size="200"/><image src="quarters" x="800" size="200" grayed="true"/></panel>)",
         {{"broken.png", "\x89PNG\r\n\x1a\n" + std::string(16, '\x01')}});
    test::ExpectError("broken.png");
    // Several frames are drawn to show that the error does not come back with each one, and that
    // good pictures are there from the first.
    for (int frame = 0; frame < 3; ++frame) {
        Shoot();
        EXPECT_TRUE(Is({100, 100}, RED));
        EXPECT_TRUE(Is({300, 300}, WHITE));
        EXPECT_TRUE(Is({850, 50}, {76, 76, 76, 255}));
        EXPECT_TRUE(Is({600, 100}, PAPER)) << "the broken picture shows nothing";
    }
}

TEST_F(UiDraw, AWorldPanelShowsWidgetsUprightWhereTheirObjectsAre) {
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.orthographic = true;
    // The view is 19.2 units high on a stage of 1920, so one world unit is 100 stage units. The
    // place (2, 3) lands at (540 + 200, 960 - 300) = (740, 660), and the sign covers 640 to 840 by
    // 560 to 760.
    camera.orthographicSize = 9.6f;
    AddPackage({{"Sign.xml", R"(<panel origin="center" size="200"><image src="quarters" size="100%"/></panel>)"}});
    auto& panel = SceneObject::Create("Labels").AddComponent<WorldPanel>();
    const Ref<Panel> sign = Factory::Create("Test", "Sign");
    panel.Place(*sign, {2, 3, 10});
    panel.ui()->AddChild(*sign);
    Wait(0.1f);
    Shoot();
    EXPECT_TRUE(Is({690, 610}, RED));
    EXPECT_TRUE(Is({790, 710}, WHITE));

    panel.object().DestroyImmediate();
    // The panel's widgets go with its object, which empties the reference.
    EXPECT_FALSE(sign);
}

TEST_F(UiDraw, AGraphShowsASceneObjectUntilItIsDisposed) {
    const Panel& screen =
        Show(R"(<panel size="100%"><graph size="100%" color="#808000"/><graph name="holder" pos="200,400" size="200"/></panel>)");
    Surface arrow;
    for (const Vec3 corner : {Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0)}) arrow.vertices.push_back({.position = corner, .color = RED});
    // Both windings are listed, so the triangle can be seen from either side.
    arrow.indices = {0, 1, 2, 2, 1, 0};
    const auto material = std::make_shared<Material>();
    material->shading = Shading::unlit;
    const Ref<SceneObject> thing = SceneObject::Create("Thing");
    thing->AddComponent<MeshRenderer>(std::make_shared<Mesh>(Mesh{{arrow}, Bounds::Around(Vec3(0), Vec3(1))}), std::vector{material});
    thing->SetLocalScale(100);
    Get<Graph>(screen, "holder").SetNativeObject(thing);
    // Moved after the object was attached, to show that the object follows its holder.
    Get(screen, "holder").SetX(600);
    Wait(0.1f);
    // The middle of the holder is (700, 500); y points up in the scene, hence the minus. The
    // triangle rises 100 from there, so 420 is inside it and 520 below it.
    EXPECT_EQ(thing->position(), Vec3(700, -500, 0));
    Shoot();
    EXPECT_TRUE(Is({700, 420}, RED));
    EXPECT_TRUE(Is({700, 520}, PAPER));

    Get(screen, "holder").Dispose();
    Wait(0.1f);
    // The holder owns what it shows: disposing of it destroyed the object too.
    EXPECT_FALSE(thing);
}

} // namespace
} // namespace engine::ui
