/*
 * Moves a simulated finger over widgets and checks who hears of it, in which order, and how far
 * things travel. Listeners append words to the fixture's log, which is then compared as a whole.
 * Input runs through simulated frames, so the frame count given to a drag sets the finger's speed,
 * and coasting and swipes depend on that.
 */
#include "engine/ui/UiTest.h"
#include "engine/ui/touch/SwipeGesture.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using UiTouch = UiTest;

const std::string BUTTON_OVER_AREA = R"(<panel size="100%">
    <graph name="area" size="100%"/>
    <group size="100%">
      <text text="Floating" pos="500,500" size="200,100"/>
      <button name="button" pos="100,100" size="200,100"><image name="icon" src="quarters"/></button>
    </group></panel>)";

TEST_F(UiTouch, EventsBubbleAndTheEndReachesWhereTheTouchBegan) {
    Panel& screen = Show(BUTTON_OVER_AREA);
    Get(screen, "area").onTouchBegin += NoteTouch("area begin");
    Get(screen, "area").onTouchEnd += NoteTouch("area end");
    Get(screen, "area").onClick += NoteTouch("area click");
    Get(screen, "button").onTouchEnd += NoteTouch("button end");
    screen.onTouchEnd += NoteTouch("screen end");

    // This point lies on the floating text, in a group that covers the area, yet the area hears
    // the touch: neither of the two catches it.
    Press({550, 550});
    // The finger ends up over the button, which hears nothing, because the end goes to the widget
    // where the touch began and bubbles up from there. The area gets no click either, as the
    // finger was lifted elsewhere.
    Drag({150, 150});
    Release();
    EXPECT_THAT(log, ElementsAre("area begin", "area end", "screen end"));
}

TEST_F(UiTouch, AButtonClicksOnceWithItsSoundUnlessTheFingerLeaves) {
    Widget& button = Get(Show(BUTTON_OVER_AREA), "button");
    const auto click = NoteTouch("click");
    button.onClick += click;
    // Adding an equal listener again changes nothing, so one click is logged once.
    button.onClick += click;
    Stage::playClick = Note("sound");

    Press({101, 101}); // On its icon, and at the very edge that squashing draws in.
    Wait(0.3f);
    // Still inside the button, which spans 100 to 300 across and 100 to 200 down, so the release
    // counts as a click.
    Drag({298, 198});
    Release();
    EXPECT_THAT(log, ElementsAre("sound", "click"));

    Press({150, 150});
    Drag({150, 400});
    Release();
    // An untouchable parent shuts out its children too, so the tap adds neither a sound nor a
    // click.
    button.parent()->SetTouchable(false);
    Tap({150, 150});
    EXPECT_EQ(log.size(), 2u);
    // The hook is static and its listener writes to this fixture's log, so it must be gone before
    // the fixture is.
    Stage::playClick = nullptr;
}

TEST_F(UiTouch, AWidgetMayBeDisposedFromItsOwnHandler) {
    const Ref<Panel> screen = Show(BUTTON_OVER_AREA);
    // Held by Ref because the widget goes away during the case; the Ref then tests false instead
    // of dangling.
    const Ref<Widget> button = Get(*screen, "button");
    button->onTouchBegin += {button, [screen] { screen->Dispose(); }};
    // Comes after the disposing listener in the same dispatch and must be skipped, since its owner
    // is gone by then.
    button->onTouchBegin += {button, [this] { log.emplace_back("too late"); }};
    Stage::root().onTouchEnd += NoteTouch("root end");
    Timers::Every(0.1f, {button, [this] { log.emplace_back("timer"); }});

    Tap({150, 150});
    Wait(0.5f);
    EXPECT_FALSE(button);
    EXPECT_THAT(log, ElementsAre("root end"));
    EXPECT_EQ(Stage::timerCount(), 0);
}

TEST_F(UiTouch, AListScrollsCoastsAndSpringsBackWithoutClicking) {
    const Panel& screen =
        Show(R"(<panel><list name="list" item="Row" pos="0,500" size="400,300"/></panel>)", {{"Row.xml", R"(<button size="400,100"/>)"}});
    auto& list = Get<List>(screen, "list");
    list.itemRenderer = {&list, [this](int index, Widget& item) { item.onClick += NoteTouch(std::to_string(index)); }};
    list.SetItemCount(20);
    // Row 3 would lie here, but the list's view ends at 800 and clips touches as well. HitTest
    // takes pixels, hence the scale.
    EXPECT_EQ(Stage::HitTest(Vec2(200, 850) * Stage::scaleFactor()), nullptr);
    // Row 4 would start at 900, within the screen but outside the list's view, and that counts as
    // not on screen.
    EXPECT_FALSE(list.GetChildAt(4).isOnScreen());

    Press({200, 750});
    // 200 units in ten frames is 1200 units a second, enough speed to coast past 400 after the
    // release.
    Drag({200, 550}, 10);
    EXPECT_NEAR(list.scroller()->position().y, 200, 1);
    Release();
    Wait(3);
    EXPECT_GT(list.scroller()->position().y, 400);

    list.ScrollToItem(0);
    Press({200, 550});
    Drag({200, 750}, 10);
    EXPECT_LT(list.scroller()->position().y, -20);
    Release();
    Wait(1.5f);
    EXPECT_EQ(list.scroller()->position().y, 0);

    list.ScrollToItem(9, true);
    Wait(1);
    // The tap is 250 below the top of the view and hits row 9, which spans 900 to 1000. The list
    // has thus scrolled only until that row came into view: with the row at the top, this point
    // would be on row 11.
    Tap({200, 750});
    EXPECT_THAT(log, ElementsAre("9"));

    list.SetItemCount(4);
    // Four rows are 400 high in a view of 300, so the old position is pulled back to the new
    // maximum of 100.
    EXPECT_EQ(list.scroller()->position().y, 100);
}

TEST_F(UiTouch, TheJoystickLeansFromWhereTheFingerCameDown) {
    auto& stick = dynamic_cast<Joystick&>(Show(R"(<joystick size="100%" reach="100">
        <group name="base" anchor="bottom" size="200"><graph name="knob" anchor="center" size="80"/></group></joystick>)"));
    Press({300, 900});
    Drag({350, 900});
    // 50 units to the right of the press, with a reach of 100, gives 0.5.
    EXPECT_EQ(Vec2(stick.horizontal(), stick.vertical()), Vec2(0.5f, 0));
    // 800 units up is cut to the reach: the lean stops at 1, with up as positive, and the knob at
    // 900 - 100 = 800.
    Drag({300, 100});
    EXPECT_EQ(stick.vertical(), 1);
    EXPECT_EQ(RectOf(Get(stick, "knob")).center(), Vec2(300, 800));

    // Lets go in code while the finger is still down; later moves of that same touch must not lean
    // the stick again.
    stick.Release();
    Drag({900, 900});
    EXPECT_EQ(Vec2(stick.horizontal(), stick.vertical()), Vec2(0));
    Release();
}

TEST_F(UiTouch, ASwipeReportsItsSpeedAndATapIsNoSwipe) {
    SwipeGesture swipe(Show(BUTTON_OVER_AREA));
    swipe.onEnd += Note("end");
    Tap({500, 900});
    Press({500, 900});
    Drag({500, 600}, 10);
    Release();
    EXPECT_THAT(log, ElementsAre("end"));
    // 300 units up in ten frames, a sixth of a second, is 1800 units a second, negative because y
    // grows downwards.
    EXPECT_NEAR(swipe.velocity().y, -1800, 20);
}

} // namespace
} // namespace engine::ui
