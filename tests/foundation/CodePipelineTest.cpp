/*
 * Pushes actions onto `CodePipeline` and `QuonExectionQueue` and checks which of them an update
 * runs. The actions leave their numbers in `ran`, which gives both order and count. The pipeline
 * is pumped by hand through `OnMainThreadUpdate`, while the queue sits in the scene and needs only
 * a frame.
 */
#include "foundation/threading/CodePipeline.h"

#include "engine/base/Time.h"
#include "foundation/FoundationTest.h"
#include "foundation/threading/QuonExectionQueue.h"

namespace pumvale {
namespace {

using testing::ElementsAre;

struct Pipeline : FoundationTest {
    std::vector<int> ran;

    Pipeline() { CodePipeline::Init(std::this_thread::get_id()); }
    engine::Action Note(int number) {
        return Call([this, number] { ran.push_back(number); });
    }
};

TEST_F(Pipeline, StartsNoActionOnceItsTimeIsUp) {
    for (int i = 0; i < 10; ++i) {
        CodePipeline::Push4Invoke(Call([this, i] {
            ran.push_back(i);
            engine::Time::Pass(0.005);
        }));
    }
    // Each action uses up 5 ms of engine time. At 15 ms a fourth still starts, at 20 ms no more
    // do, and the rest wait for the next update.
    CodePipeline::OnMainThreadUpdate();
    EXPECT_THAT(ran, ElementsAre(0, 1, 2, 3));
    CodePipeline::OnMainThreadUpdate();
    EXPECT_EQ(ran.size(), 8u);
}

TEST_F(Pipeline, GoesOnAfterAThrowAndANullAndRunsWhatIsPushedMeanwhile) {
    CodePipeline::Push4Invoke([] { throw std::runtime_error("broken"); });
    CodePipeline::Push4Invoke(nullptr);
    CodePipeline::Push4Invoke(Call([this] { CodePipeline::Push4Invoke(Note(2)); }));
    CodePipeline::Push4Invoke(Note(1));
    // The throw ends the update at once, but the broken action is gone from the pipeline, or the
    // next update would throw again.
    EXPECT_THROW(CodePipeline::OnMainThreadUpdate(), std::runtime_error);
    EXPECT_TRUE(ran.empty());

    ExpectError("null action");
    CodePipeline::OnMainThreadUpdate();
    // `Note(2)` was pushed during the update, behind `Note(1)`, and still ran in it.
    EXPECT_THAT(ran, ElementsAre(1, 2));
}

TEST_F(Pipeline, TheQueueInTheScenePumpsItselfAndSkipsNulls) {
    QuonExectionQueue& queue = Spawn<QuonExectionQueue>();
    queue.Enqueue(nullptr);
    queue.Enqueue(Note(1));
    Frames(1);
    EXPECT_THAT(ran, ElementsAre(1));
}

using PipelineThreads = Pipeline;

TEST_F(PipelineThreads, EachThreadsActionsRunOnceInOrderOnTheMainThread) {
    constexpr int THREADS = 4, EACH = 2000;
    std::array<int, THREADS> next{};
    std::atomic<int> stillPushing = THREADS;
    std::vector<std::jthread> pushers;
    pushers.reserve(THREADS);
    for (int thread = 0; thread < THREADS; ++thread) {
        pushers.emplace_back([&, thread] {
            for (int i = 0; i < EACH; ++i) {
                CodePipeline::Push4Invoke(Call([&next, thread, i] {
                    EXPECT_TRUE(Core::inst()->IsMainThread());
                    EXPECT_EQ(next[thread]++, i);
                }));
            }
            --stillPushing;
        });
    }
    while (stillPushing > 0) CodePipeline::OnMainThreadUpdate();
    // Actions may arrive between the loop's last update and its last look at the count, so one
    // more update picks them up.
    CodePipeline::OnMainThreadUpdate();
    EXPECT_THAT(next, testing::Each(EACH));
}

} // namespace
} // namespace pumvale
