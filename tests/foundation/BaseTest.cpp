/*
 * Checks the ground layer: which singleton instance counts, what a message does when its listeners
 * change during the raise, how timers keep time and are cancelled, and how values are stored as
 * JSON. The bus and timer cases mostly turn on order, with callbacks that remove or destroy what
 * is still waiting to run. Timers advance either by explicit calls with a chosen frame length or
 * by running whole frames.
 */
#include "foundation/FoundationTest.h"
#include "foundation/base/MsgType.h"
#include "foundation/base/TimeManager.h"
#include "foundation/storage/PrefsJsonUtil.h"
#include "support/TimerPaces.h"

namespace pumvale {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Settings;
using testing::ElementsAre;
using testing::Field;
using testing::Optional;

// Fail counts before it throws, so a case can tell a callback that failed from one that was not
// called.
struct Counter final : engine::Component {
    int calls = 0;

    void Count() { ++calls; }
    void Fail() {
        Count();
        throw std::runtime_error("out of order");
    }
};

struct Manager final : SingletonMonoBase<Manager> {};

using Singletons = FoundationTest;

TEST_F(Singletons, TheLastToWakeWinsAndOnlyItsEndClearsTheInstance) {
    Manager& first = Spawn<Manager>();
    Manager& second = Spawn<Manager>();
    // The instance is already the second one, so the end of the first must leave it alone.
    first.object().DestroyImmediate();
    EXPECT_EQ(Manager::inst(), &second);
    second.object().DestroyImmediate();
    EXPECT_FALSE(Manager::inst());
}

TEST_F(Singletons, ALaterCopyOfAnExclusiveOneDestroysItsObject) {
    const Ref<Core> first = Core::inst();
    const Ref<SceneObject> copy = SceneObject::Create("Copy");
    // The object is destroyed within this call, with no frame in between, so only the Ref may be
    // looked at afterwards.
    copy->AddComponent<Core>();
    EXPECT_FALSE(copy);
    EXPECT_EQ(Core::inst(), first);
    EXPECT_TRUE(first->object().keptAcrossLoads());
}

using Bus = FoundationTest;

TEST_F(Bus, ARaiseStillCallsARemovedListenerButNotADestroyedOne) {
    Counter &removed = Spawn<Counter>(), &destroyed = Spawn<Counter>();
    // Added first and so called first: it changes the list while the raise is still going through
    // it.
    MsgType::MONEY_CHANGE += Call([&] {
        MsgType::MONEY_CHANGE -= {&removed, &Counter::Count};
        destroyed.object().DestroyImmediate();
    });
    MsgType::MONEY_CHANGE += {&removed, &Counter::Count};
    MsgType::MONEY_CHANGE += {&removed, &Counter::Count};
    MsgType::MONEY_CHANGE += {&destroyed, &Counter::Count};
    MsgType::MONEY_CHANGE();
    // The raise goes on with the entries it began with, so both calls arrive although one entry
    // has been removed.
    EXPECT_EQ(removed.calls, 2);
    EXPECT_EQ(destroyed.calls, 0);
    // What remains is the lambda and one of the two equal entries: a removal takes out one of
    // them, and the destroyed target's entry is dropped.
    EXPECT_EQ(MsgType::MONEY_CHANGE.size(), 2u);
}

using Timers = FoundationTest;

TEST_F(Timers, RepeatTheirCountAndThenGo) {
    std::vector<float> times;
    TimeManager::Add(2, Call([&] { times.push_back(TimeManager::GetPlayingTime()); }), 3);
    // Ten seconds would be enough for five calls, so stopping at the third is due to the count.
    for (int frame = 0; frame < 20; ++frame) TimeManager::Update(0.5f);
    EXPECT_THAT(times, ElementsAre(2, 4, 6));
    EXPECT_EQ(TimeManager::liveCount(), 0);
}

TEST_F(Timers, RunOnceAFrameHoweverLongItIsAndStandStillAtZero) {
    Counter& counter = Spawn<Counter>();
    TimeManager::Add(1, {&counter, &Counter::Count}, true);
    // A long frame carries over at most one interval. After 3.5 seconds a whole second is left, so
    // the frame of 0.1 makes a call and leaves 0.1; adding 0.8 gives 0.9 and no call, and adding
    // 0.15 gives 1.05 and the third.
    for (const auto& [seconds, calls] : {std::pair{3.5f, 1}, {0.0f, 1}, {0.1f, 2}, {0.8f, 2}, {0.15f, 3}}) {
        TimeManager::Update(seconds);
        EXPECT_EQ(counter.calls, calls) << "after a frame of " << seconds;
    }
}

TEST_F(Timers, KeepTheirPaceWhenTheFramesDoNotFitTheInterval) {
    for (const test::TimerPace& pace : test::TIMER_PACES) {
        Counter& counter = Spawn<Counter>();
        const std::uint32_t id = TimeManager::Add(pace.interval, {&counter, &Counter::Count}, true);
        EXPECT_EQ(test::CallsEach3Seconds(pace, TimeManager::Update, [&] { return counter.calls; }), test::IntervalsEach3Seconds(pace))
            << pace;
        // Otherwise this timer would go on running, with its counter, through the paces that
        // follow.
        TimeManager::Remove(id);
    }
}

TEST_F(Timers, AreRemovedByCallbackIdOrOwner) {
    Counter& counter = Spawn<Counter>();
    const engine::Action count{&counter, &Counter::Count};
    const std::uint32_t id = TimeManager::Add(1, count, 1);
    // The only one with an owner. A callback's target is not its owner, so removing by &counter
    // takes just this timer.
    TimeManager::Add(1, count, 1, &counter);
    TimeManager::Add(1, count, 1);
    TimeManager::Add(9, count, 1);

    // Must match nothing, although three of the timers were added without an owner.
    TimeManager::Remove(nullptr);
    // With false only the timer added last goes, the one of 9 seconds. The id and the owner then
    // take the first two, which leaves the third to make the single call after one second.
    EXPECT_EQ(TimeManager::Remove(count, false), 4);
    TimeManager::Remove(id);
    TimeManager::Remove(&counter);
    EXPECT_EQ(TimeManager::liveCount(), 1);
    TimeManager::Update(1);
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(Timers, ThatAreDueStillRunWhenRemovedButNotWhenTheirTargetIsGone) {
    Counter &removed = Spawn<Counter>(), &destroyed = Spawn<Counter>();
    // Runs ahead of the timers below in the same frame, when they are already due.
    TimeManager::CallLater(Call([&] {
        TimeManager::Remove(&removed);
        destroyed.object().DestroyImmediate();
    }));
    // Removed by its owner while due, so it still runs this once and is gone in the next frames.
    TimeManager::Add(0, {&removed, &Counter::Count}, true, &removed);
    TimeManager::Add(0, {&destroyed, &Counter::Fail}, true);
    // Its target lives but its owner is destroyed, and that is enough to stop it: a run would
    // raise removed.calls to 2.
    TimeManager::Add(0, {&removed, &Counter::Fail}, true, &destroyed);
    Frames(3);
    EXPECT_EQ(removed.calls, 1);
    EXPECT_EQ(TimeManager::liveCount(), 0);
}

TEST_F(Timers, WhoseCallbackThrowsAreAllCancelledAndTheRestGoOn) {
    Counter &failing = Spawn<Counter>(), &sound = Spawn<Counter>();
    TimeManager::Add(1, {&failing, &Counter::Fail}, true);
    TimeManager::Add(2, {&failing, &Counter::Fail}, true);
    TimeManager::Add(1, {&sound, &Counter::Count}, true);
    ExpectError("out of order");
    for (int frame = 0; frame < 3; ++frame) TimeManager::Update(1);
    // The first failure also cancels the timer of 2 seconds, which has the same target; otherwise
    // the second frame would make this 2.
    EXPECT_EQ(failing.calls, 1);
    EXPECT_EQ(sound.calls, 3);
}

struct Record {
    int level = 0;
    std::vector<float> times;

    // The names given here are the keys in the stored text, so renaming one loses the values saved
    // under it.
    void Describe(engine::Fields& field) {
        field("level", level);
        field("times", times);
    }
};

using StoredJson = FoundationTest;

TEST_F(StoredJson, KeepsItsTextFormAndTellsEmptyFromMissing) {
    // A key that was never written gives no list at all, while a stored empty list comes back as
    // an empty one.
    EXPECT_FALSE(PrefsJsonUtil::GetList<int>("list"));
    PrefsJsonUtil::SetList<int>("list", {});
    EXPECT_EQ(PrefsJsonUtil::GetList<int>("list"), std::vector<int>());
    PrefsJsonUtil::SetList<int>("list", {3, 1, 3});
    // The list is wrapped in an object under Items. The exact text matters, because entries
    // already stored have this form.
    EXPECT_EQ(Settings::GetString("list"), R"({"Items":[3,1,3]})");
    EXPECT_EQ(QuonJsonHelper::ToJson<int>({1, 2}, true), "{\n    \"Items\": [\n        1,\n        2\n    ]\n}");

    PrefsJsonUtil::SetObject("record", Record{2, {0.1f}});
    EXPECT_EQ(Settings::GetString("record"), R"({"level":2,"times":[0.1]})");
    // Data with an unknown key and without times must still load, so fields can be added or
    // dropped between versions.
    Settings::SetString("record", R"({"level":5,"addedLater":true})");
    EXPECT_THAT(PrefsJsonUtil::GetObject<Record>("record"), Optional(Field(&Record::level, 5)));
}

TEST_F(StoredJson, SetsAnUnreadableEntryAside) {
    // In turn: text cut short, a value of the wrong type, an array where an object is expected,
    // and an object without Items.
    for (const char* text : {R"({"Items":[{"level":1)", R"({"Items":[{"level":"high"}]})", "[1]", "{}"}) {
        Settings::SetString("rides", text);
        EXPECT_FALSE(PrefsJsonUtil::GetList<Record>("rides")) << text;
        // The text is kept under a second key and the first is cleared, so the next read finds the
        // entry missing instead of failing again.
        EXPECT_EQ(Settings::GetString("rides_unreadable"), text);
        EXPECT_FALSE(Settings::HasKey("rides"));
        EXPECT_TRUE(Warned("rides"));
    }
}

} // namespace
} // namespace pumvale
