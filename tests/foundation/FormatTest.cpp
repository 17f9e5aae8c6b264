/*
 * Compares formatted numbers, durations and dates with the exact texts and values expected.
 * `ExpectTexts` runs a formatter over a table of pairs. The number tests work under a foreign
 * locale, and the `Calendar` tests under a fixed time zone and an engine clock set to `NOW`, so
 * the machine's own settings have no say.
 */
#include "engine/base/Time.h"
#include "foundation/extend/ExtendFunction.h"
#include "foundation/format/NumberFormat.h"
#include "foundation/format/QuonBigIntExtend.h"
#include "foundation/format/TimeFormatter.h"
#include "foundation/format/TimeUtils.h"

#include <gtest/gtest.h>

#include <locale>

namespace pumvale {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with the value 3 asks for groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

template <class Number, class Format>
void ExpectTexts(Format format, std::initializer_list<std::pair<Number, const char*>> cases) {
    for (const auto& [number, text] : cases) EXPECT_EQ(format(number), text);
}

TEST(NumberTexts, AreCutOffAndIgnoreTheLocale) {
    // Code that follows the global locale would now write "1,9K". The locale takes ownership of
    // the facet, so nothing here deletes it.
    std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    // clang-format off
    ExpectTexts<int>(QuonIntExtend::FormatToKMB, {{-5000, "-5000"}, {999, "999"}, {1000, "1K"}, {1999, "1.9K"}, {999'999, "999.9K"},
        {1'000'000, "1M"}, {1'234'567, "1.23M"}, {1'050'000, "1.05M"}, {999'999'999, "999.99M"}, {2'147'483'647, "2.14B"}});
    ExpectTexts<std::int64_t>(QuonInt64Extend::FormatToKMB, {{1234, "1.23K"}, {999'999'999'999, "999.99B"}, {1'500'000'000'000, "1.5T"},
        {1'000'000'000'000'000, "1AA"}, {INT64_MAX, "9.22AB"}});
    // Big integers keep three digits in all, and a minus sign takes the place of one: 12'345 gives
    // "12.3K" but -12'345 gives "-12K". The two-letter units start with AA at 10^15 and go up by a
    // thousand each, so AG stands for 10^33.
    ExpectTexts<BigInt>(QuonBigIntExtend::FormatToKMB, {{999, "999"}, {1000, "1K"}, {1234, "1.23K"}, {12'345, "12.3K"}, {10'000, "10K"},
        {100'000, "100K"}, {-12'345, "-12K"}, {pow(BigInt(10), 18) * 15, "15AB"}, {pow(BigInt(10), 36) - 1, "999AG"}});
    ExpectTexts<std::int64_t>([](auto value) { return ExtendFunction::TransUnit(value, 3); }, {{999, "999"}, {1000, "1K"},
        {12'345, "12.3K"}, {1'234'567, "1.23M"}, {999'999, "999K"}, {2'500'000'000'000, "2.5T"}});
    // clang-format on
}

TEST(BigIntegers, DivideInStepsWithinOne) {
    const BigInt huge = pow(BigInt(10), 30);
    // A third in 100 steps is cut off to 33 / 100. Despite the name, the lower limit is -1, as the
    // last case shows.
    EXPECT_EQ(QuonBigIntExtend::DivideClamp01(huge, huge * 3, 100), 0.33f);
    EXPECT_EQ(QuonBigIntExtend::DivideClamp01(huge, 7, 100), 1);
    EXPECT_EQ(QuonBigIntExtend::DivideClamp01(-huge, 7, 100), -1);
}

TEST(Durations, FillTheirTokensAndTrimLeadingZeros) {
    using namespace TimeFormatter;
    EXPECT_EQ(FormatSecond(75, "{mm}:{ss}"), "01:15");
    // 3725 seconds are 1 h 2 min 5 s. A token that occurs twice is filled in both times, hence
    // "55".
    EXPECT_EQ(FormatSecond(DAY_SECOND + 3725, "in {dd} {d} {hh} {m} {s}{s}"), "in 01 1 01 2 55");
    ExpectTexts<std::uint32_t>([](auto second) { return FormatSecondTrimBegin(second, "{d}d{h}h{m}m{s}s"); },
                               {{3725, "1h2m5s"}, {60, "1m0s"}, {0, "0s"}, {DAY_SECOND + HOUR_SECOND, "1d1h0m0s"}});
    // Leading zeros go together with the text behind them, but the last token stays even when it
    // is zero.
    EXPECT_EQ(FormatSecondTrimBegin(0, "{m}:{ss}"), "00");
    // Text ahead of the first token is what gets trimmed here, and the zero minutes stay.
    EXPECT_EQ(FormatSecondTrimBegin(59, "Time {m}m{s}s"), "0m59s");
}

/// It is half past midnight on Monday, 15 July 2024, two hours east of Greenwich, where it is still Sunday.
struct Calendar : testing::Test {
    static constexpr std::uint32_t NOW = 1'720'996'200;

    Calendar() {
        // The rule is written out in full, so it does not depend on an installed zone database.
        // `tzset` makes the C library read it again.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        engine::Time::UseOwnClock(sys_seconds(seconds(NOW)));
    }
    static DateTime July(unsigned day) { return local_days(2024y / 7 / day); }
};

TEST_F(Calendar, TodayIsLocalAndRangesIncludeBothEnds) {
    EXPECT_EQ(TimeUtils::FromEpochSeconds(NOW), July(15) + 30min);
    // Half past midnight is 1800 seconds into the local day.
    EXPECT_EQ(TimeUtils::GetDayBegin(0), NOW - 1800);
    // Only the dates count: the range starts at nine o'clock, more than eight hours from now, and
    // still includes today.
    EXPECT_TRUE(TimeUtils::TodayInRange(July(15) + 9h, July(15)));
    EXPECT_TRUE(TimeUtils::TodayInRange(July(1), July(20)));
    EXPECT_FALSE(TimeUtils::TodayInRange(July(1), July(14)));
    EXPECT_FALSE(TimeUtils::TodayInRange(July(16), July(20)));
    EXPECT_TRUE(TimeUtils::TodayInRange("2024-07-15", "2024-07-16"));
    EXPECT_FALSE(TimeUtils::TodayInRange("2024-07-01", ""));
    EXPECT_FALSE(TimeUtils::TodayInRange("", ""));
}

TEST_F(Calendar, ComparesAndReadsDates) {
    EXPECT_FALSE(TimeUtils::IsSameWeek(July(14), July(15)));
    // Weeks begin on Monday, so Sunday the 21st belongs with the 15th and Sunday the 14th does
    // not.
    EXPECT_TRUE(TimeUtils::IsSameWeek(July(21) + 23h, July(15)));
    // Only 25 hours lie between the two, but the date changes twice.
    EXPECT_EQ(TimeUtils::GetTimeSpanDays(July(14) + 23h, July(16)), 2);
    EXPECT_EQ(TimeUtils::GetMonthNumberDay(2024, 2), 29);
    // The text is read as UTC. Read in the zone set above, it would give an hour less.
    EXPECT_EQ(TimeUtils::ToUtcSecond("1970-01-02"), 86400u);
    for (const char* text : {"2023-02-29", "2024-7-15", "2024/07/15", "2024-07-15 ", "abcd-07-15"})
        EXPECT_THROW(TimeUtils::FromStrTimeDec(text), std::invalid_argument) << text;
}

TEST_F(Calendar, TheTwoClocksCacheForTheirOwnTimes) {
    const auto both = [] { return std::pair(TimeUtils::UtcSecond() - NOW, InternalTimeUtil::UtcSecond() - NOW); };
    // The clock stands at 0.95, 1.03, 1.11 and 1.97 s. At 1.03 both still return the second they
    // read at 0.95. The game's clock reads anew by 1.11, 0.16 s after that, and the services'
    // clock only by 1.97, more than a second after it.
    for (const auto& [passed, game, services] : {std::tuple{0.95, 0u, 0u}, {0.08, 0u, 0u}, {0.08, 1u, 0u}, {0.86, 1u, 1u}}) {
        engine::Time::Pass(passed);
        EXPECT_EQ(both(), std::pair(game, services)) << passed;
    }
}

} // namespace
} // namespace pumvale
