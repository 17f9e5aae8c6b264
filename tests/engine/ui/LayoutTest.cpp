/*
 * Checks where widgets end up when the screen, their content or a value changes. Markup builds the
 * tree, a setter or a resize disturbs it, and the rectangles are then read back and compared with
 * sums done by hand.
 */
#include "engine/ui/UiTest.h"

namespace engine::ui {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, AnchorsAndSharesFollowATallerScreen) {
    const Panel& screen = Show(R"(<panel size="100%">
        <graph name="dock" anchor="bottom" y="-70" size="100%-80,200"/>
        <image name="badge" src="quarters" anchor="top-right" origin="center" pos="-50,50"/></panel>)");
    EXPECT_EQ(RectOf(Get(screen, "dock")), (Rect{40, 1650, 1000, 200}));

    // The factor is 540 / 1080 = 0.5, so the stage becomes 1260 / 0.5 = 2520 high and the dock's
    // top moves to 2520 - 70 - 200 = 2250.
    Stage::Resize({540, 1260});
    EXPECT_EQ(RectOf(Get(screen, "dock")), (Rect{40, 2250, 1000, 200}));
    EXPECT_EQ(RectOf(Get(screen, "badge")), (Rect{1010, 30, 40, 40}));
    EXPECT_EQ(Get(screen, "badge").position(), Vec2(1030, 50));
}

TEST_F(UiLayout, PointsPassThroughScaleAndRotation) {
    const Panel& screen =
        Show(R"(<panel pos="100,100" size="200" scale="2"><graph name="needle" size="100,20" pivot="0,0" rotation="90"/></panel>)");
    const Widget& needle = Get(screen, "needle");
    // The quarter turn takes (100, 0) to (0, 100) in the panel. Doubling the panel about its
    // centre puts its corner at (0, 0) and the point at (0, 200) in stage units, which is (0, 100)
    // on a screen at factor 0.5.
    EXPECT_LT(glm::distance(needle.LocalToGlobal({100, 0}), Vec2(0, 100)), 0.01f);
    EXPECT_LT(glm::distance(needle.GlobalToLocal({0, 100}), Vec2(100, 0)), 0.01f);
}

TEST_F(UiLayout, ARowStaysCentredAsItsContentChanges) {
    const Panel& screen = Show(R"(<panel size="1000,100"><group name="row" anchor="center" layout="row" gap="10">
        <image name="coin" src="quarters"/><text name="price" text="5"/></group></panel>)");
    const Widget &coin = Get(screen, "coin"), &price = Get(screen, "price");
    const float before = RectOf(coin).x;

    Get(screen, "price").SetText("123456");
    EXPECT_LT(RectOf(coin).x, before - 30);
    // In a centred row the space on the left equals that on the right, so the two outer edges add
    // up to the width of 1000.
    EXPECT_NEAR(RectOf(coin).x + RectOf(price).max().x, 1000, 1);
    EXPECT_NEAR(RectOf(price).x, RectOf(coin).max().x + 10, 1);

    Get(screen, "coin").SetVisible(false);
    // A hidden child gives up its place and its gap, leaving the price alone in the middle.
    EXPECT_NEAR(RectOf(price).center().x, 500, 1);
}

TEST_F(UiLayout, AProgressBarFillsOrNarrowsItsBar) {
    const Panel& screen = Show(R"(<panel>
        <progress name="narrowed" size="420,40" max="8" value="2"><graph name="bar" size="100%-20,30"/></progress>
        <progress name="filled" value="250"><image name="bar" src="quarters" fill="left"/></progress></panel>)");
    auto& narrowed = Get<ProgressBar>(screen, "narrowed");
    // The full bar is 420 - 20 = 400 wide; 2 of 8 leaves 100.
    EXPECT_EQ(Get(narrowed, "bar").width(), 100);
    EXPECT_EQ(Get<Image>(Get<Panel>(screen, "filled"), "bar").fillAmount(), 1);

    narrowed.TweenValue(8, 1);
    Wait(0.5f);
    // Half way from 2 to 8 is 5, and 400 * 5 / 8 = 250.
    EXPECT_NEAR(Get(narrowed, "bar").width(), 250, 6);
    // Setting a value must end the running tween, or the bar would grow again during the wait.
    narrowed.SetValue(0);
    Wait(1);
    EXPECT_EQ(Get(narrowed, "bar").width(), 0);
}

} // namespace
} // namespace engine::ui
