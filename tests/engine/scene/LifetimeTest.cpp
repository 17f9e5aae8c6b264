/*
 * Checks when objects end and what ends with them, by running frames over Probe components that
 * note their steps. The notes are static, so a test that left some behind would pass them on to
 * the next.
 */
#include "engine/scene/Probe.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using test::Probe;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Lifetime, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    const Ref<Probe> parent = Probe::Create("Parent");
    const Ref<Probe> child = Probe::Create("Child", &parent->object());
    // Asked for during update, the end still lets late run in this frame, and the child follows
    // its parent at each step.
    parent->on["update"] = [&] { parent->object().Destroy(); };
    Probe::watched = {"late", "disable", "destroy"};

    test::RunFrames(2);

    EXPECT_THAT(Probe::TakeNotes(),
                ElementsAre("Parent late", "Child late", "Parent disable", "Child disable", "Parent destroy", "Child destroy"));
    EXPECT_FALSE(parent || child);
    EXPECT_EQ(Scene::objectCount(), 0);
}

TEST(Lifetime, AnyHandlerMayDestroyItsOwnComponentObjectOrParent) {
    const std::function<void(Probe&)> ways[] = {
        [](Probe& probe) { probe.DestroyImmediate(); },
        [](Probe& probe) { probe.object().DestroyImmediate(); },
        [](Probe& probe) { probe.object().parent()->DestroyImmediate(); },
    };
    Probe::watched = {"disable", "destroy"};
    for (const std::string step : {"start", "fixed", "update", "late", "disable", "destroy"}) {
        for (const auto& destroy : ways) {
            Probe& probe = Probe::Create("Victim", &SceneObject::Create("Parent"));
            const Ref<Probe> victim = probe;
            probe.on[step] = [&] {
                destroy(probe);
                EXPECT_EQ(probe.object().name, "Victim") << "its memory lasts out the frame";
            };

            test::RunFrames(2);
            // Disable and destroy handlers run only once something else ends the object, here
            // Scene::Clear below, so in those two cases the victim outlives the frames.
            const bool endsItself = step != "disable" && step != "destroy";
            EXPECT_EQ(!victim, endsItself) << step;
            Scene::Clear();

            // Each step is noted once, though the handler may ask for the end again in the middle
            // of it.
            EXPECT_THAT(Probe::TakeNotes(), ElementsAre("Victim disable", "Victim destroy")) << step;
            EXPECT_EQ(Scene::objectCount(), 0) << step;
        }
    }
}

TEST(Lifetime, NothingIsMadeInsideAnObjectThatIsGone) {
    SceneObject& gone = SceneObject::Create("Gone");
    gone.DestroyImmediate();

    EXPECT_THROW(SceneObject::Create("Orphan", &gone), std::logic_error);
    EXPECT_EQ(Scene::objectCount(), 0);
}

Routine NoteAfter(float seconds) {
    co_await WaitSeconds(seconds);
    Probe::Note("routine");
}

// Three ways of noting something after 0.1 seconds, all started on one probe; the tests differ in
// which survive.
Probe& ProbeWithPlans() {
    Probe& probe = Probe::Create("Host");
    probe.StartRoutine(NoteAfter(0.1f));
    probe.CallAfter(0.1f, [] { Probe::Note("call"); });
    tween::Delay(probe, 0.1f, [] { Probe::Note("tween"); });
    return probe;
}

TEST(Lifetime, RoutinesCallsAndTweensEndWithTheirOwner) {
    ProbeWithPlans().object().Destroy();
    test::RunSeconds(1);
    EXPECT_THAT(Probe::TakeNotes(), IsEmpty());
}

TEST(Lifetime, SwitchingOffEndsRoutinesAlone) {
    SceneObject& host = ProbeWithPlans().object();
    // Off and on again before a frame runs: the routine is lost and doesn't start anew, while the
    // call and the tween keep going.
    host.SetActive(false);
    host.SetActive(true);
    test::RunSeconds(1);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("call", "tween"));
}

} // namespace
} // namespace engine
