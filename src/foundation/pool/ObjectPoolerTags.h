#pragma once

/// The tags of the pools. In those with {0}, `fmt::format` puts the variant's number there.
namespace pumvale::ObjectPoolerTags {

inline constexpr char MONEY[] = "Money";
inline constexpr char JOY_EMOJI[] = "Joy_{0}";
inline constexpr char SAD_EMOJI[] = "Sad_{0}";
inline constexpr char CLEAN[] = "Clean";
inline constexpr char DRINK[] = "Drink";
inline constexpr char TOWEL[] = "Towel";
inline constexpr char MONEYUI[] = "MoneyUI";
inline constexpr char SWIMPOOL[] = "SwimPool";
inline constexpr char WATERFX[] = "WaterFx";
inline constexpr char LV_UP[] = "LvUp_{0}";
inline constexpr char RUNTRACK[] = "RunTrack";

} // namespace pumvale::ObjectPoolerTags
