/*
 * Converts between Unix seconds and zoneless dates, and answers calendar questions about them. The
 * zone enters in `LocalCalendar`, which `FromEpochSeconds` and `GetDayBegin` use; day, week and
 * month comparisons first cut a date down to its day with `DayOf`. The current second is served
 * from small static caches, one for each of the two clock classes, so their answers can differ
 * briefly.
 */
#include "foundation/format/TimeUtils.h"

#include "engine/base/Text.h"
#include "engine/base/Time.h"

#include <fmt/format.h>

#include <ctime>
#include <stdexcept>

namespace pumvale {
namespace {

namespace chrono = std::chrono;

chrono::local_days DayOf(DateTime date) {
    return chrono::floor<chrono::days>(date);
}

std::tm LocalCalendar(double unixSeconds) {
    // Rounding down keeps times before 1970 in the right second: -0.5 becomes -1, where a plain
    // cast would give 0.
    const auto time = static_cast<std::time_t>(std::floor(unixSeconds));
    std::tm calendar{};
    localtime_r(&time, &calendar);
    return calendar;
}

DateTime LocalNow() {
    return EpochTime::FromEpochSeconds(chrono::duration<double>(engine::Time::utcNow().time_since_epoch()).count());
}

} // namespace

double EpochTime::SecondsSinceEpoch() {
    return static_cast<double>(chrono::floor<chrono::seconds>(engine::Time::utcNow().time_since_epoch()).count());
}

// Applies no zone offset, so it undoes `FromEpochSeconds` only where the local offset is zero.
double EpochTime::ToEpochSeconds(DateTime date) {
    return static_cast<double>(chrono::floor<chrono::seconds>(date - Epoch).count());
}

DateTime EpochTime::FromEpochSeconds(double totalSeconds) {
    // The offset is the one in force at that moment, not now, so summer and winter dates each get
    // their own. At UTC+1, 0 becomes 01:00 on 1 January 1970.
    const chrono::seconds zoneOffset(LocalCalendar(totalSeconds).tm_gmtoff);
    return Epoch + chrono::round<DateTime::duration>(chrono::duration<double>(totalSeconds)) + zoneOffset;
}

std::uint32_t EpochTime::ToUtcSecond(DateTime date) {
    // Going through a signed integer makes a date before 1970 wrap around; converting a negative
    // double straight to unsigned is undefined.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(ToEpochSeconds(date)));
}

std::uint32_t EpochTime::ToUtcSecond(std::string_view timeDec) {
    return ToUtcSecond(FromStrTimeDec(timeDec));
}

DateTime EpochTime::FromStrTimeDec(std::string_view timeDec) {
    if (timeDec.empty()) return Epoch;
    if (timeDec.size() == 10 && timeDec[4] == '-' && timeDec[7] == '-') {
        // A part that is not a number becomes 0, which the checks below refuse as a year, month or
        // day. They also refuse days that do not exist, such as 2023-02-30.
        const auto number = [&](int at, int digits) { return engine::ParseNumber<unsigned>(timeDec.substr(at, digits)).value_or(0); };
        const auto year = static_cast<int>(number(0, 4));
        const auto date = chrono::year(year) / chrono::month(number(5, 2)) / chrono::day(number(8, 2));
        if (year > 0 && date.ok()) return chrono::local_days(date);
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a date of the form yyyy-MM-dd", timeDec));
}

bool EpochTime::TodayInRange(DateTime begin, DateTime end) {
    const chrono::local_days today = DayOf(LocalNow());
    return DayOf(begin) <= today && today <= DayOf(end);
}

bool EpochTime::TodayInRange(std::string_view strBegin, std::string_view strEnd) {
    // Two empty texts mean no range at all. With only the begin empty, it reads as `Epoch`, which
    // leaves the start open.
    if (strBegin.empty() && strEnd.empty()) return false;
    const DateTime begin = FromStrTimeDec(strBegin), end = FromStrTimeDec(strEnd), now = LocalNow();
    return begin <= now && now <= end;
}

std::uint32_t EpochTime::Cache::Read() {
    const double now = engine::Time::real();
    // A `second` of 0 marks a cache that was never filled, so the first call reads the clock
    // whatever its age.
    if (second == 0 || now - checkedAt > lifetime) {
        second = static_cast<std::uint32_t>(SecondsSinceEpoch());
        checkedAt = now;
    }
    return second;
}

std::uint32_t TimeUtils::UtcSecond() {
    static Cache cache{.lifetime = 0.1};
    return cache.Read();
}

std::uint32_t InternalTimeUtil::UtcSecond() {
    static Cache cache{.lifetime = 1};
    return cache.Read();
}

std::uint32_t TimeUtils::GetDayBegin(std::uint32_t timestamp) {
    // The fields are set to midnight in local time, and `mktime` turns them back into Unix time
    // with the offset valid at that midnight.
    std::tm midnight = LocalCalendar(timestamp == 0 ? SecondsSinceEpoch() : timestamp);
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    midnight.tm_isdst = -1; // The clocks may have been changed since midnight.
    return static_cast<std::uint32_t>(std::mktime(&midnight));
}

bool TimeUtils::IsSameDay(DateTime dt1, DateTime dt2) {
    return DayOf(dt1) == DayOf(dt2);
}

bool TimeUtils::IsSameWeek(DateTime dt1, DateTime dt2) {
    // Weekday subtraction wraps within 0 to 6, so Sunday minus Monday is 6 and a Sunday belongs to
    // the Monday before it.
    const auto mondayOf = [](chrono::local_days day) { return day - (chrono::weekday(day) - chrono::Monday); };
    return mondayOf(DayOf(dt1)) == mondayOf(DayOf(dt2));
}

bool TimeUtils::IsSameMonth(DateTime dt1, DateTime dt2) {
    const chrono::year_month_day first(DayOf(dt1)), second(DayOf(dt2));
    return first.year() == second.year() && first.month() == second.month();
}

int TimeUtils::GetTimeSpanDays(DateTime dt1, DateTime dt2) {
    // Counts midnights crossed, not spans of 24 hours: 23:59 and 00:01 on the next day are 1 day
    // apart.
    return static_cast<int>(chrono::abs(DayOf(dt1) - DayOf(dt2)).count());
}

int TimeUtils::GetMonthNumberDay(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range(fmt::format("There is no month {}", month));
    // `last` knows leap years: February has 29 days in 2024 and 28 in 2023.
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

} // namespace pumvale
