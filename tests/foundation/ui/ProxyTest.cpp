/*
 * Plays scripted touches and waits against the touch proxies, the loader hit test and the video
 * player, on a small package that the fixture writes to disk. The tests show a panel from that
 * package, act on it frame by frame and compare scroll positions, callbacks or picture pixels with
 * figures worked out by hand. Finger paths are in pixels while positions and scroll offsets come
 * back in UI units, so distances double on the way.
 */
#include "engine/ui/package/Package.h"
#include "foundation/FoundationTest.h"
#include "foundation/ui/GLoaderBaseHitTest.h"
#include "foundation/ui/proxies/AgileClickProxy.h"
#include "foundation/ui/proxies/DragProxy.h"
#include "foundation/ui/proxies/ScrollInertiaProxy.h"
#include "foundation/ui/proxies/UIVideoPlayer.h"
#include "foundation/ui/proxies/VListFinger.h"

namespace pumvale {
namespace {

using engine::Ref;
using engine::Rgba8;
using engine::Vec2;

/// Touches are in pixels, and a pixel is two UI units.
struct Proxies : FoundationTest {
    Proxies() {
        WriteAsset("UI/Sample/package.xml", R"(<package id="sample00"/>)");
        WriteAsset("UI/Sample/Row.xml", R"(<panel size="600,300" solid="true"/>)");
        WriteAsset("UI/Sample/Rows.xml", R"(<list size="600,1500" item="Row" count="30"/>)");
        WriteAsset("UI/Sample/Film.xml", R"(<panel size="64,64"><loader name="imgVideo" size="100%,100%"/></panel>)");
        engine::Image halfClear(2, 1);
        // Only the right pixel is made opaque, which leaves a clear left half for the hit test to
        // miss.
        halfClear.At(1, 0) = Rgba8(255);
        halfClear.SavePng(engine::Resources::root() / "UI/Sample/half.png");
        // The package is added last, when its files are on disk.
        ui::Package::Add("UI/Sample");
    }

    template <class T = ui::Panel>
    static T& Show(std::string_view component) {
        const Ref<ui::Panel> made = ui::Factory::Create("Sample", component);
        ui::Stage::root().AddChild(*made);
        return *made.As<T>();
    }

    // Makes `frames` + 1 touches before lifting, the first of them at `from`. At sixty frames a
    // second, a step of 10 pixels is a speed of 600 pixels, or 1200 units, a second.
    static void Drag(Vec2 from, Vec2 step, int frames) {
        Touch(from);
        for (int frame = 0; frame < frames; ++frame) Touch(from += step);
        Lift();
    }
};

TEST_F(Proxies, AClickIsShortAndStaysInPlace) {
    std::vector<Vec2> clicks;
    ui::Panel& target = Show("Row");
    AgileClickProxy proxy(target, {&target, [&](Vec2 local) { clicks.push_back(local); }});
    // The first press is held too long and the second moves 20 pixels, so neither counts. The
    // third moves 19 and does, ending at pixel (69, 50), which is (138, 100) in units.
    Drag({50, 50}, {0, 0}, 19);
    Drag({50, 50}, {0, 20}, 1);
    Drag({50, 50}, {19, 0}, 1);
    proxy.Dispose();
    Tap({50, 50});
    EXPECT_THAT(clicks, testing::ElementsAre(Vec2(138, 100)));
}

TEST_F(Proxies, ADraggedWidgetStaysUnderTheFingerAndCoversItsBorder) {
    Vec2 reported{0};
    ui::Panel& map = Show("Row");
    DragProxy proxy(map, {&map, [&](Vec2 position) { reported = position; }});
    proxy.UpdateDragBorder({0, 0, 100, 100});
    // The finger asks for (-60, 60), but a y above 0 would bare the top of the border, so y stays
    // at 0.
    Drag({140, 140}, {-10, 10}, 3);
    EXPECT_EQ(map.position(), Vec2(-60, 0));
    // From (-60, 0) this asks for (-560, -260). The 600 by 300 panel must still reach the border's
    // far corner at (100, 100), so it stops at 100 - 600 and 100 - 300.
    Drag({260, 140}, {-25, -13}, 10);
    EXPECT_EQ(reported, Vec2(-500, -200));
}

TEST_F(Proxies, AListCoastsOnAtTheTrackedSpeedUntilNearItsEnd) {
    ui::Panel& list = Show("Rows");
    const ui::Scroller& pane = *list.scroller();
    ScrollInertiaProxy proxy(list);
    Drag({100, 700}, {0, -10}, 30);
    const float released = pane.position().y;
    Wait(10);
    // 1200 units a second, times the ratio, over the rate's logarithm.
    EXPECT_NEAR(pane.position().y - released, 1200 * 1.1f / -std::log(0.35f), 80);

    // At 2400 units a second this would coast some 2500 units, more than the list has left above
    // it, so it has to slow down just short of the start.
    Drag({100, 100}, {0, 20}, 20);
    Wait(3);
    EXPECT_THAT(pane.fraction().y, testing::AllOf(testing::Gt(0), testing::Lt(0.01f)));
}

TEST_F(Proxies, ASwipeFlingsAListByHalfItsSpeed) {
    ui::List& list = Show<ui::List>("Rows");
    const ui::Scroller& pane = *list.scroller();
    VListFinger finger;
    finger.InitGesture(list);
    Drag({100, 700}, {0, -15}, 10);
    EXPECT_FALSE(pane.followsTouch);
    Wait(1);
    EXPECT_NEAR(pane.position().y, 300 + 42 * 42 / 2.0, 1); // 42 is the root of 1800 units a second.
    EXPECT_TRUE(pane.followsTouch);

    // A sideways swipe catches a fling where it is, and starts none.
    Drag({100, 700}, {0, -15}, 10);
    const float caughtAt = pane.position().y;
    // The finger goes 60 pixels across but only 15 up. followsTouch is off while a fling runs, so
    // finding it on right after the lift shows that none does.
    Drag({10, 100}, {20, -5}, 3);
    EXPECT_NEAR(pane.position().y, caughtAt, 200);
    EXPECT_TRUE(pane.followsTouch);
}

TEST_F(Proxies, ALoaderIsHitOnlyWhereItsPictureShows) {
    auto& loader = dynamic_cast<ui::Loader&>(*Show("Film").GetChild("imgVideo"));
    loader.SetSrc("half");
    // The loader is 32 pixels square, and the 2:1 picture fills its width and covers rows 8 to 24.
    // The three points lie in the opaque half, in the clear half and above the picture.
    EXPECT_TRUE(GLoaderBaseHitTest::HitTest(&loader, {24, 16}));
    EXPECT_FALSE(GLoaderBaseHitTest::HitTest(&loader, {8, 16}));
    EXPECT_FALSE(GLoaderBaseHitTest::HitTest(&loader, {24, 2}));
}

TEST_F(Proxies, AVideoFitsItsHolderAndLoops) {
    // Has to come before Show, because the factory picks the class when it creates the panel.
    ui::Factory::SetPackageItemExtension<UIVideoPlayer>("ui://Sample/Film");
    auto& film = Show<UIVideoPlayer>("Film");
    film.PlayVideo(SourcePath("tests/foundation/fixtures/red_then_blue.ogv"));
    const engine::Image& picture = film.displayObject().GetComponent<engine::VideoPlayer>()->picture();
    EXPECT_EQ(picture.At(32, 15).a, 0);
    // Moves the samples to the middle of each half second: 0.25, 0.75 and 1.25 seconds, the last
    // of them in the second round.
    Wait(0.25f);
    for (const engine::Vec3 color : {engine::Vec3(255, 0, 0), {0, 0, 255}, {255, 0, 0}}) {
        EXPECT_LT(glm::distance(engine::Vec3(picture.At(32, 16)), color), 10);
        Wait(0.5f);
    }
    film.SetSize({100.7f, 20});
    EXPECT_EQ(film.imgVideo->texture()->width(), 100);
    // At 100 by 20 the 2:1 video is 40 wide and starts at column (100 - 40) / 2 = 30. `picture`
    // was taken before the resize, so the player must go on using the same image object.
    EXPECT_EQ(picture.At(29, 10).a, 0);
    EXPECT_EQ(picture.At(30, 10).a, 255);

    ExpectError("not an Ogg Theora video");
    film.PlayVideo(SourcePath("assets/Sound/go.ogg"));
}

} // namespace
} // namespace pumvale
