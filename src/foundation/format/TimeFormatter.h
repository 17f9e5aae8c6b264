#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Durations as text. The tokens are {d}, {h}, {m} and {s}, or {dd}, {hh}, {mm} and {ss} for two digits.
namespace pumvale::TimeFormatter {

inline constexpr std::uint32_t DAY_HOUR = 24;
inline constexpr std::uint32_t HOUR_MINUTE = 60;
inline constexpr std::uint32_t MINUTE_SECOND = 60;
inline constexpr std::uint32_t DAY_MINUTE = DAY_HOUR * HOUR_MINUTE;
inline constexpr std::uint32_t HOUR_SECOND = HOUR_MINUTE * MINUTE_SECOND;
inline constexpr std::uint32_t DAY_SECOND = DAY_HOUR * HOUR_SECOND;

/// 75 with "{mm}:{ss}" is "01:15".
std::string FormatSecond(std::uint32_t second, std::string_view formatter);
/// Leaves out the leading units that are zero, and any text before the first token: 60 with "{h}h{m}m{s}s" is "1m0s".
std::string FormatSecondTrimBegin(std::uint32_t second, std::string_view formatter);

} // namespace pumvale::TimeFormatter
