/*
 * Spreads numbered steps over several threads and checks that each runs exactly once, that more
 * than one thread takes part, and that a failure reaches the caller. ForEach has to wait for its
 * steps, because the tests read the results as soon as it returns.
 */
#include "engine/base/Crew.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace engine::test {
namespace {

TEST(Crew, RunsEveryStepOnceOnSeveralThreadsAndPassesOnAFailure) {
    // A count of zero must simply return, and 5000 gives the threads many chances to take the same
    // step twice.
    for (const std::size_t count : {0u, 1u, 5000u}) {
        std::vector<std::atomic<int>> runs(count);
        Crew::ForEach(count, [&](std::size_t step) { ++runs[step]; });
        EXPECT_TRUE(std::ranges::all_of(runs, [](const std::atomic<int>& run) { return run == 1; })) << count;
    }

    std::mutex mutex;
    std::set<std::thread::id> threads;
    Crew::ForEach(64, [&](std::size_t) {
        // The sleep comes before the lock, so that steps overlap and one thread cannot finish them
        // all before others join in.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::scoped_lock lock(mutex);
        threads.insert(std::this_thread::get_id());
    });
    EXPECT_GT(threads.size(), std::min(std::thread::hardware_concurrency(), 2u) - 1);

    std::atomic<int> done = 0;
    EXPECT_THROW(Crew::ForEach(100,
                               [&](std::size_t step) {
                                   // Counted before the throw, so the failing step is part of the
                                   // 100.
                                   ++done;
                                   if (step == 50) throw std::runtime_error("step 50");
                               }),
                 std::runtime_error);
    EXPECT_EQ(done, 100) << "the other steps still run";
}

} // namespace
} // namespace engine::test
