#pragma once

namespace pumvale {

/// A theme is a room, a ride and a kind of race. They are played in turn.
enum class ThemeType { None, Squat_Swim, Bike_Run, Max };

} // namespace pumvale
