/*
 * Pins down what happens within one frame: the order of its steps, how long waits last, how errors
 * are handled, and how time, pauses and taps behave. Probes write a note for each watched
 * callback, and routines, delayed calls and tweens add their own, so a single list shows the order
 * across all of them. TakeNotes hands over the notes since the last call. What to watch is set
 * before the callbacks in question can run.
 */
#include "engine/app/Application.h"
#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Probe.h"
#include "engine/tween/Tweens.h"
#include "support/Errors.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using test::Probe;
using testing::ElementsAre;
using testing::IsEmpty;

// Both parameters are taken by value, so the coroutine owns them while it is suspended and the
// caller's temporaries are gone.
Routine CallAfterWait(Wait wait, Action action) {
    co_await wait;
    action();
}

void NoteRoutine() {
    Probe::Note("routine");
}

TEST(Frame, RunsItsStepsInOrder) {
    Probe::watched = {"wake", "enable", "start", "fixed", "update", "late", "destroy"};
    Probe& probe = Probe::Create("A");
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("A wake", "A enable"));
    // Destruction is only requested here. The object still starts, updates and runs its waiting
    // work, and goes at the end of the frame.
    probe.object().Destroy();
    tween::Delay(probe, 0, [] { Probe::Note("tween"); });
    probe.CallAfter(0, [] { Probe::Note("call"); });
    probe.StartRoutine(CallAfterWait(NextFrame(), &NoteRoutine));

    // The frame is long enough for two fixed steps, but not for three.
    RunFrame(0.05f);

    EXPECT_THAT(Probe::TakeNotes(),
                ElementsAre("A start", "A fixed", "A fixed", "A update", "routine", "call", "tween", "A late", "A destroy"));
}

TEST(Frame, ANewObjectStartsBeforeAWaitingRoutineGoesOn) {
    Probe& host = Probe::Create("Host");
    test::RunFrames(1);
    Probe::watched = {"start"};
    // The new object is made by the first routine after the frame's usual starts, and must still
    // start before the second routine goes on.
    host.StartRoutine(CallAfterWait(NextFrame(), [] { Probe::Create("New"); }));
    host.StartRoutine(CallAfterWait(NextFrame(), &NoteRoutine));

    test::RunFrames(1);

    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("New start", "routine"));
}

TEST(Frame, EveryWaitLastsAtLeastOneFrame) {
    Probe& host = Probe::Create("Host");
    // Start runs before the routines and delayed calls of the same frame, so waits of zero could
    // end at once if a frame were not the minimum.
    host.on["start"] = [&] {
        host.StartRoutine(CallAfterWait(WaitSeconds(0), &NoteRoutine));
        host.CallAfter(0, [] { Probe::Note("call"); });
    };

    test::RunFrames(1);
    EXPECT_THAT(Probe::TakeNotes(), IsEmpty());
    test::RunFrames(1);
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("routine", "call"));
}

// The outer routine goes on only when the inner one has finished, so the second wait begins where
// the first one ends.
Routine TwoHalfSeconds() {
    const Action noteFrame = [] { Probe::Note(std::to_string(Time::frame())); };
    co_await CallAfterWait(WaitSeconds(0.5f), noteFrame);
    co_await CallAfterWait(WaitRealSeconds(0.5f), noteFrame);
}

TEST(Frame, NestedRoutinesWaitInGameTimeOrRealTime) {
    Time::scale = 0.5f;
    Probe& host = Probe::Create("Host");
    host.StartRoutine(TwoHalfSeconds());
    // The second routine is stopped before it ever goes on. If it were not, each frame number
    // would be noted twice.
    host.StopRoutine(host.StartRoutine(TwoHalfSeconds()));

    test::RunSeconds(2);

    // At half speed 0.5 seconds of game time take one real second, or 60 frames. The real half
    // second adds 30 more, whatever the scale.
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("60", "90"));
}

TEST(Frame, GoesOnAfterAnExceptionFromAnywhere) {
    const auto fail = [] { throw std::runtime_error("boom"); };
    Probe& faulty = Probe::Create("Faulty");
    faulty.on["update"] = fail;
    faulty.StartRoutine(CallAfterWait(NextFrame(), fail));
    faulty.CallAfter(0, fail);
    tween::Delay(faulty, 0, fail);
    Application::onEveryFrame += {&faulty, fail};
    // The three errors under the object's name come from its update, its routine and its delayed
    // call.
    for (const char* source : {"\"Faulty\": boom", "\"Faulty\": boom", "\"Faulty\": boom", "tween: boom", "listener: boom"})
        test::ExpectError(source);
    Probe::Create("Sound");
    Probe::watched = {"update", "late"};

    test::RunFrames(1);

    // A throw in update costs neither the other object its turn nor the faulty one its own late
    // step.
    EXPECT_THAT(Probe::TakeNotes(), ElementsAre("Faulty update", "Sound update", "Faulty late", "Sound late"));
}

TEST(Frame, AFileThatCannotBeReadEndsTheApplicationFromAnywhereUnlessTheWorkIsDispensable) {
    // The hook is what turns an unhandled data error into the end of the application.
    Log::onDataErrorUnhandled = &Application::Fail;
    const auto missing = [] { throw DataError("models/gone.glb: the file is missing"); };
    Probe& faulty = Probe::Create("Faulty");
    faulty.on["update"] = missing;
    faulty.StartRoutine(CallAfterWait(NextFrame(), missing));
    // An ordinary exception among the data errors is reported, but is not what ends the
    // application.
    faulty.CallAfter(0, [] { throw std::runtime_error("boom"); });
    tween::Delay(faulty, 0, missing);
    Application::onEveryFrame += {&faulty, missing};
    for (const char* source : {"a video: models/gone.glb", "a frame listener: models/gone.glb", "\"Faulty\": models/gone.glb",
                               "\"Faulty\": models/gone.glb", "\"Faulty\": boom", "tween: models/gone.glb"})
        test::ExpectError(source);

    // Dispensable catches the error, reports it under the given name and returns false, and the
    // application goes on.
    EXPECT_FALSE(Dispensable("a video", missing));
    EXPECT_FALSE(Application::isQuitting());
    test::RunFrames(1);

    EXPECT_TRUE(Application::isQuitting());
    // Several sources fail in this frame, but only one message is kept as the reason.
    EXPECT_EQ(Application::failure(), "a frame listener: models/gone.glb: the file is missing");
}

TEST(Frame, GameTimeIsCappedAndStandsStillUntilEveryPauseIsOver) {
    RunFrame(10);
    // Of a ten second frame only a third of a second counts as game time.
    EXPECT_FLOAT_EQ(Time::now(), 1.0f / 3);

    Application::SetPaused(PauseReason::Background, true);
    Application::SetPaused(PauseReason::Overlay, true);
    // One reason has been lifted, but the overlay still holds the game, so the next frame adds
    // nothing.
    Application::SetPaused(PauseReason::Background, false);
    RunFrame(0.1f);
    EXPECT_FLOAT_EQ(Time::now(), 1.0f / 3);

    Application::SetPaused(PauseReason::Overlay, false);
    RunFrame(0.1f);
    EXPECT_FLOAT_EQ(Time::now(), 1.0f / 3 + 0.1f);
}

TEST(Frame, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
    // Both events arrive before a frame has run. They are handed out one per frame, since a press
    // and release seen together could be missed by code that looks once a frame.
    Input::Press({10, 20});
    Input::Release();

    test::RunFrames(1);
    EXPECT_TRUE(Input::pressed());
    test::RunFrames(1);
    EXPECT_TRUE(Input::released());
    test::RunFrames(1);
    EXPECT_FALSE(Input::touch());
}

} // namespace
} // namespace engine
