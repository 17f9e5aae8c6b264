#pragma once

namespace pumvale {

/// A theme is a room, a ride and a kind of race. They are played in turn.
enum class ThemeType { None, Squat_Swim, Bike_Run, Max };

inline constexpr int THEME_COUNT = 2;

/// Where a theme stands in a list with an entry for each.
constexpr int ThemeIndex(ThemeType theme) {
    return static_cast<int>(theme) - 1;
}

} // namespace pumvale
