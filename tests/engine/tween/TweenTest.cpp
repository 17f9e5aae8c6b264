/*
 * Drives tweens and sequences through simulated time, then compares the box's position and the
 * number of callbacks with values worked out by hand. Waits within a test add up, so an
 * expectation depends on the time already run before it. The easing curves are checked on their
 * own, without a box.
 */
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class Tweening : public testing::Test {
protected:
    Tween& Slide(float to, float seconds) { return tween::Move(box, tween::Axis::X, to, seconds).SetEase(Ease::Linear); }
    Action Count() {
        return {&box, [this] { ++calls; }};
    }
    void ExpectAfter(float seconds, Vec3 position) {
        test::RunSeconds(seconds);
        EXPECT_LT(glm::distance(box.position(), position), 1e-3f) << "at " << box.position().x << ", " << box.position().y;
    }

    SceneObject& box = SceneObject::Create("Box");
    int calls = 0;
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    constexpr int STEPS = 2000;
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        const auto at = [ease](int step) { return Eased(static_cast<Ease>(ease), static_cast<float>(step) / STEPS); };
        // Neighbours are 1/2000 apart, so a steep curve still passes, but a break of more than
        // 0.04 fails.
        for (int step = 0; step < STEPS; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.04f) << "ease " << ease << ", step " << step;
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
}

TEST_F(Tweening, StartsFromWhereTheTargetIsAfterTheDelayAndCompletesOnce) {
    const Ref<Tween> slide = Slide(10, 1).SetDelay(1).OnComplete(Count());
    ExpectAfter(0.5f, {0, 0, 0});
    // Moved during the delay, so the slide must read its start late: half a second into it the box
    // is at 6 + 4/2 = 8.
    box.SetPosition({6, 0, 0});
    ExpectAfter(1, {8, 0, 0});
    ExpectAfter(0.5f, {10, 0, 0});
    EXPECT_FALSE(slide);
    ExpectAfter(1, {10, 0, 0});
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, KillStopsShortAndCompleteJumpsToTheEnd) {
    Tween& killed = Slide(10, 1).OnComplete(Count());
    test::RunSeconds(0.5f);
    killed.Kill();
    ExpectAfter(1, {5, 0, 0});
    EXPECT_EQ(calls, 0);

    Slide(20, 1).OnComplete(Count()).Complete();
    ExpectAfter(0, {20, 0, 0});
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, LoopsGoBackOrStartOver) {
    Slide(4, 1).SetLoops(2, LoopType::Yoyo);
    // A quarter of the way back from 4 gives 3; the restarting loop below stands at a quarter of
    // its sixth pass, 1.
    ExpectAfter(1.25f, {3, 0, 0});
    ExpectAfter(1, {0, 0, 0});

    Slide(4, 1).SetLoops(Tween::FOR_EVER);
    ExpectAfter(5.25f, {1, 0, 0});
}

TEST_F(Tweening, AJumpArcsAboveTheStraightLine) {
    tween::Jump(box, {8, 0, 0}, 3, 2, 1);
    // Two arcs share the second, so 0.25 s is the top of the first one.
    ExpectAfter(0.25f, {2, 3, 0});
    ExpectAfter(0.75f, {8, 0, 0});
}

TEST_F(Tweening, ACallbackMayDestroyTheTargetInTheMiddleOfASequence) {
    // The second callback has no owner, so a count of zero must come from the sequence having
    // stopped.
    Sequence::Start(box).AppendCallback({&box, &SceneObject::DestroyImmediate}).AppendCallback(Action::Unowned([this] { ++calls; }));
    test::RunFrames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tween::liveCount(), 0);
}

TEST_F(Tweening, ASequencePlaysItsTimeLineAndMayEndInAnEndlessLoop) {
    Sequence& sequence = Sequence::Start(box).Append(Slide(2, 1));
    sequence.Join(tween::Move(box, tween::Axis::Y, 4, 0.5f)).AppendInterval(1).AppendCallback(Count());
    // Starts at 2 s from x = 2, not from where the box was when the tween was made: at 5.5 s it is
    // half way through a pass, 2 + 4/2 = 4.
    sequence.Append(Slide(6, 1).SetLoops(Tween::FOR_EVER));

    ExpectAfter(0.5f, {1, 4, 0});
    ExpectAfter(1.25f, {2, 4, 0});
    EXPECT_EQ(calls, 0);
    ExpectAfter(3.75f, {4, 4, 0});
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, ALoopingSequencePlaysANestedOneInEveryPass) {
    // One inner pass takes 0.25 s, so 2 inner times 3 outer passes make 6 calls in 1.5 s.
    Sequence& inner = Sequence::Start(box).AppendInterval(0.25f).AppendCallback(Count());
    Sequence::Start(box).Append(inner.SetLoops(2)).SetLoops(3);
    test::RunSeconds(2);
    EXPECT_EQ(calls, 6);
}

} // namespace
} // namespace engine
