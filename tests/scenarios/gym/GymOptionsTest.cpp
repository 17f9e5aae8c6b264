/*
 * Pins down which seeds and minutes the gym bot's options accept. `ReadSeeds` returns the numbers
 * or throws, while the checkers `SeedList` and `Minutes` return an empty text for good input and
 * otherwise a message that names the bad input.
 */
#include "bots/gym/GymOptions.h"

#include <gmock/gmock.h>

namespace bots {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(GymBotOptions, ReadsSeedsAndUpwardRangesUpToTheLargest) {
    EXPECT_THAT(ReadSeeds("4,6,7"), ElementsAre(4, 6, 7));
    EXPECT_THAT(ReadSeeds("1-3,71,0"), ElementsAre(1, 2, 3, 71, 0));
    // The range ends at the largest 32-bit number, where a counter stepping past the end would
    // wrap to 0.
    EXPECT_THAT(ReadSeeds("4294967294-4294967295"), ElementsAre(4294967294u, 4294967295u));
    EXPECT_THAT(SeedList()("9-9"), IsEmpty());
}

TEST(GymBotOptions, RefusesWhatIsNoListOfSeedsAndNamesIt) {
    const char* const lists[] = {"",    "abc", "5x",   "-3",   "+5", " 5", "4294967296", "99999999999999999999",
                                 "5-3", "3-",  "1--2", "1,,2", "1,"};
    for (const std::string list : lists) {
        EXPECT_THROW(ReadSeeds(list), std::invalid_argument) << list;
        // An empty list has no text to quote, so its message has to say so in words.
        EXPECT_THAT(SeedList()(list), HasSubstr(list.empty() ? "empty" : list)) << list;
    }
}

TEST(GymBotOptions, TakesMinutesThatAreFiniteAndNotNegative) {
    for (const char* minutes : {"0", "45", "2.5"}) EXPECT_THAT(Minutes()(minutes), IsEmpty()) << minutes;
    for (const std::string minutes : {"nan", "inf", "-inf", "-1", "5x", ""})
        EXPECT_THAT(Minutes()(minutes), HasSubstr("\"" + minutes + "\"")) << minutes;
}

} // namespace
} // namespace bots
