#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace pumvale {

/// What a calendar and a clock show, with no time zone attached.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Unix time and dates: what the game's clock and the services' clock have in common. "Local" is the device's time zone.
class EpochTime {
public:
    static constexpr DateTime Epoch{};

    /// Now, in whole seconds.
    static double SecondsSinceEpoch();
    /// Takes the date for UTC.
    static double ToEpochSeconds(DateTime date);
    /// Gives the local date.
    static DateTime FromEpochSeconds(double totalSeconds);
    static std::uint32_t ToUtcSecond(DateTime date);
    static std::uint32_t ToUtcSecond(std::string_view timeDec);
    /// Reads "yyyy-MM-dd"; the empty text is `Epoch`, and any other throws `std::invalid_argument`.
    static DateTime FromStrTimeDec(std::string_view timeDec);

    /// Whether today is one of the days from `begin` to `end`, both included.
    static bool TodayInRange(DateTime begin, DateTime end);
    /// Whether now lies between the midnights with which the two days begin.
    static bool TodayInRange(std::string_view strBegin, std::string_view strEnd);

protected:
    /// The Unix time, read again only when the last reading is older than `lifetime` seconds.
    struct Cache {
        double lifetime;
        std::uint32_t second = 0;
        double checkedAt = 0;

        std::uint32_t Read();
    };
};

/// The game's wall clock and calendar.
class TimeUtils : public EpochTime {
public:
    /// At most 0.1 s old.
    static std::uint32_t UtcSecond();
    static std::uint32_t FetchCurUtcInSecond() { return UtcSecond(); }
    static DateTime GetDatetimeFromUtcsecond(double utcSeconds) { return FromEpochSeconds(utcSeconds); }
    /// The Unix time of the local midnight that starts the day of `timestamp`, or today for 0.
    static std::uint32_t GetDayBegin(std::uint32_t timestamp = 0);

    static bool IsSameDay(DateTime dt1, DateTime dt2);
    /// Weeks run from Monday to Sunday.
    static bool IsSameWeek(DateTime dt1, DateTime dt2);
    static bool IsSameMonth(DateTime dt1, DateTime dt2);
    /// The days between the two dates' midnights, whichever comes first.
    static int GetTimeSpanDays(DateTime dt1, DateTime dt2);
    static int GetMonthNumberDay(int year, int month);
};

/// The wall clock of the services layer.
class InternalTimeUtil : public EpochTime {
public:
    /// At most 1 s old.
    static std::uint32_t UtcSecond();
};

} // namespace pumvale
