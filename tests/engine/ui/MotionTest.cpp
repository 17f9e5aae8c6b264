/*
 * Exercises what changes widgets over time: controllers that switch pages, transitions that follow
 * keys, and timers. Most tests let callbacks write to a shared log through Note, so that both the
 * number and the order of events can be checked. Time advances only through Wait or an explicit
 * update, so the values in between can be calculated exactly.
 */
#include "engine/ui/UiTest.h"
#include "support/TimerPaces.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using UiMotion = UiTest;

TEST_F(UiMotion, PagesDecideWhatIsShownAndHow) {
    const Panel& screen = Show(R"(<panel>
        <controller name="state" pages="idle,busy,done" tween="0.5 Linear"/>
        <controller name="kind" pages="2"/>
        <graph name="both" show="state:busy,2 kind:0" size="10"/>
        <text name="label" text="Go" text.state="|Wait" x="10" x.state="||110"/>
        <Lamp name="lamp" light.state="off|on|off"/></panel>)",
                               {{"Lamp.xml", R"(<panel><controller name="light" pages="on,off"/></panel>)"}});
    Controller& state = *screen.GetController("state");
    const Controller& light = *Get<Panel>(screen, "lamp").GetController("light");
    Widget &both = Get(screen, "both"), &label = Get(screen, "label");
    state.onChanged += Note("changed");
    EXPECT_FALSE(both.isShown());
    EXPECT_EQ(light.pageName(), "off");

    state.SetPage("busy");
    // Page 1 is busy already, so this must not notify a second time.
    state.SetPage(1);
    EXPECT_TRUE(both.isShown());
    EXPECT_EQ(label.text(), "Wait");
    EXPECT_EQ(light.pageName(), "on");
    EXPECT_EQ(log.size(), 1u);

    screen.GetController("kind")->SetPage(1);
    state.SetPage("done");
    EXPECT_FALSE(both.isShown());
    EXPECT_EQ(label.text(), "Go");
    Wait(0.25f);
    // Half of the 0.5 s tween from 10 to 110 has passed: 60.
    EXPECT_NEAR(label.x(), 60, 1);
    Wait(0.5f);
    EXPECT_EQ(label.x(), 110);
}

TEST_F(UiMotion, ATransitionFollowsItsKeysAndThenCallsBack) {
    const Panel& screen = Show(R"(<panel><text name="count" alpha="0.5"/>
        <transition name="go" ease="Linear">
          <x target="count" keys="0.5: 100; 1: 200; 2: 0 InQuad"/>
          <alpha target="count" keys="0: ~; 1: 0"/>
          <text target="count" keys="0: 3; 1: 2"/>
          <sound src="Sound/beep" time="1"/>
        </transition></panel>)");
    const Widget& count = Get(screen, "count");
    Stage::playSound = {&screen, [this](const std::string& sound) { log.push_back(sound); }};
    screen.GetTransition("go")->Play(Note("done"));
    EXPECT_EQ(count.x(), 100);

    Wait(0.75f);
    EXPECT_NEAR(count.x(), 150, 0.1f);
    EXPECT_NEAR(count.alpha(), 0.125f, 0.01f);
    EXPECT_EQ(count.text(), "3");
    Wait(0.75f);
    // The ease belongs to the stretch that ends at its key: half way, InQuad has covered a
    // quarter, so 200 - 50 = 150.
    EXPECT_NEAR(count.x(), 150, 0.1f);
    EXPECT_EQ(count.text(), "2");
    Wait(0.5f);
    EXPECT_THAT(log, ElementsAre("Sound/beep", "done"));
    EXPECT_EQ(count.x(), 0);
}

TEST_F(UiMotion, HooksFireOncePerPassAndStandStillWhilePaused) {
    const Panel& screen = Show(R"(<panel><transition name="turn" auto="true" repeat="forever" duration="0.01">
        <hook name="b" time="0.01"/><hook name="a" time="0.005"/></transition></panel>)");
    Transition& turn = *screen.GetTransition("turn");
    turn.SetHook("a", Note("a"));
    turn.SetHook("b", Note("b"));
    EXPECT_THROW(turn.SetHook("c", Note("c")), std::invalid_argument);

    Wait(1.0f / 60);
    // A frame of about 0.0167 s is longer than the whole pass of 0.01 s: a fires at 0.005, b at
    // 0.01, and a again at 0.015 in the next pass.
    EXPECT_THAT(log, ElementsAre("a", "b", "a"));
    turn.SetPaused(true);
    Wait(1);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(UiMotion, ATransitionPlaysByItselfOnlyOnStageAndOnItsPage) {
    Panel& screen = Show(R"(<panel><controller name="state" pages="idle,busy"/>
        <transition name="pulse" on="state:busy" repeat="forever"><scale keys="0: 1; 0.5: 2; 1: 1"/></transition></panel>)");
    const Transition& pulse = *screen.GetTransition("pulse");
    EXPECT_FALSE(pulse.isPlaying());
    screen.GetController("state")->SetPage("busy");
    Wait(1.5f);
    // 1.5 s is the middle of the second pass, where the scale peaks.
    EXPECT_NEAR(screen.scale().x, 2, 0.01f);

    screen.RemoveFromParent();
    EXPECT_FALSE(pulse.isPlaying());
    // Leaving the stage also puts back the scale that the transition had changed.
    EXPECT_EQ(screen.scale(), Vec2(1));
    Stage::root().AddChild(screen);
    // The page is still busy, so returning to the stage is enough to start it.
    EXPECT_TRUE(pulse.isPlaying());
}

TEST_F(UiMotion, TheEndOfATransitionMayRestartItOrDisposeItsComponent) {
    const Ref<Panel> tip = Show(R"(<panel><transition name="fade"><alpha keys="0: 1; 0.5: 0"/></transition></panel>)");
    const Ref<Transition> fade = tip->GetTransition("fade");
    // The first end, at 0.5 s, starts the second run, and the end of that, at 1 s, disposes of the
    // panel from within the transition's own callback. The copied references do not keep either
    // object alive.
    fade->Play({tip, [=] { fade->Play({tip, [=] { tip->Dispose(); }}); }});
    Wait(0.75f);
    EXPECT_TRUE(fade->isPlaying());
    Wait(0.5f);
    EXPECT_FALSE(tip);
    EXPECT_FALSE(fade);
}

TEST_F(UiMotion, AddingATimerAgainReplacesIt) {
    // Kept in variables because a timer is recognised by its action, both when it is added again
    // and when it is removed.
    const Action once = Note("once"), tick = Note("tick");
    Timers::After(1, once);
    Timers::Every(1, tick);
    Wait(0.5f);
    // Moves the due time from 1 s to 1.5 s, so at 1 s only the tick has come.
    Timers::After(1, once);
    Wait(0.5f);
    EXPECT_THAT(log, ElementsAre("tick"));
    Wait(2);
    EXPECT_THAT(log, ElementsAre("tick", "once", "tick", "tick"));
    Timers::Remove(tick);
    // The single timer is gone by itself after firing; only the repeating one needed removing.
    EXPECT_EQ(Timers::liveCount(), 0);
}

TEST_F(UiMotion, ARepeatingTimerKeepsItsPaceWhenTheFramesDoNotFitTheInterval) {
    for (const test::TimerPace& pace : test::TIMER_PACES) {
        int calls = 0;
        const Action tick = Action::Unowned([&] { ++calls; });
        Timers::Every(pace.interval, tick);
        EXPECT_EQ(test::CallsEach3Seconds(pace, Timers::Update, [&] { return calls; }), test::IntervalsEach3Seconds(pace)) << pace;
        // The action refers to a local counter of this pass, so the timer must be gone before the
        // pass ends.
        Timers::Remove(tick);
    }
}

} // namespace
} // namespace engine::ui
