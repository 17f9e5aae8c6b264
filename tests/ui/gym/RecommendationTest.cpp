/*
 * Runs `RecommendFitnessFacilities` over small sets of machines and checks the indices of the two
 * that it picks. Each row is named after the rule that it covers, and most rows reach the second
 * machine by a different fallback. A row may also name an error that the call has to report.
 */
#include "ui/gym/Recommendation.h"

#include "support/Errors.h"

#include <gtest/gtest.h>

namespace pumvale {
namespace {

using enum RidesType;

constexpr bool FREE = true, TAKEN = false;
// `NONE` stands for a null result in the table, so the machines there are numbered from 1.
constexpr int UNFIT = -1, NONE = 0;

TEST(Recommendation, PairsTheBestMachineWithOneToTellItFrom) {
    struct Case {
        const char* what;
        std::vector<Candidate> machines;
        int best, other;
        const char* error = nullptr;
    };
    // In the first row, machines 3 and 2 tie at 3, and 2 wins although it is listed later.
    const Case cases[] = {
        {"the next level down", {{3, Bike, 3, FREE}, {1, Squat, 2, FREE}, {2, Squat, 3, FREE}, {4, Bike, UNFIT, FREE}}, 2, 1},
        {"else a free one for other muscles", {{1, Squat, 3, FREE}, {2, Bike, 3, FREE}, {3, Bike, 5, TAKEN}, {4, Bike, UNFIT, FREE}}, 1, 4},
        {"else a taken one of another kind", {{1, Squat, 3, FREE}, {2, Squat, 2, TAKEN}, {3, Bike, 2, TAKEN}, {4, Bike, 3, FREE}}, 1, 3},
        {"or the taken one above that", {{1, Squat, 1, FREE}, {2, Squat, 5, TAKEN}, {3, Squat, 4, TAKEN}, {4, Bike, 2, TAKEN}}, 1, 3},
        {"none if the taken are all alike", {{1, Squat, 1, FREE}, {2, Squat, 5, TAKEN}, {3, Bike, UNFIT, TAKEN}}, 1, NONE},
        {"else an equal of another kind", {{1, Squat, 2, FREE}, {2, Squat, 2, FREE}, {3, Bike, 2, FREE}, {4, Bike, UNFIT, TAKEN}}, 1, 3},
        {"else any", {{1, Squat, 2, FREE}, {2, Squat, 2, FREE}, {3, Bike, UNFIT, TAKEN}}, 1, 3},
        {"the best is taken", {{1, Squat, 2, TAKEN}, {2, Squat, 4, TAKEN}, {3, Bike, UNFIT, FREE}}, 2, 3},
        {"a single machine", {{1, Squat, 2, FREE}}, 1, NONE, "没有设施1"},
        {"nothing is free", {{1, Squat, 2, TAKEN}}, NONE, NONE, "没有设施2"},
        {"nothing trains the muscle", {{1, Bike, UNFIT, FREE}}, NONE, 1, "没有设施3"},
    };
    for (const Case& c : cases) {
        // The error has to be announced before the call that reports it. The picks are checked
        // even then, since one of them may still be found.
        if (c.error) test::ExpectError(c.error);
        const auto [best, other] = RecommendFitnessFacilities(c.machines);
        EXPECT_EQ(best ? best->idx : NONE, c.best) << c.what;
        EXPECT_EQ(other ? other->idx : NONE, c.other) << c.what;
    }
}

} // namespace
} // namespace pumvale
