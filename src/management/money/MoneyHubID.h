#pragma once

namespace pumvale {

// clang-format off
/// The money piles: the entrance's, that of each room's first machine, those of its other four, and the stands'.
enum class MoneyHubID {
    GATE,
    F1, F2, F3, F4, F5, F6, F7, F8,
    F1_2, F1_3, F1_4, F1_5, F2_2, F2_3, F2_4, F2_5, F3_2, F3_3, F3_4, F3_5, F4_2, F4_3, F4_4, F4_5,
    F5_2, F5_3, F5_4, F5_5, F6_2, F6_3, F6_4, F6_5, F7_2, F7_3, F7_4, F7_5, F8_2, F8_3, F8_4, F8_5,
    Towel, Drink, Vending,
};
// clang-format on

} // namespace pumvale
