/*
 * Fixes the GUI size, an ad-to-tips count and seven day rewards at compile time.
 */
#pragma once

#include <array>

namespace pumvale {

/// Game-wide constants.
struct GlobalData {
    static constexpr int GUI_WIDTH = 1136;
    static constexpr int GUI_HEIGHT = 640;
    static constexpr int DEFAULT_AD_TO_TIPS_CNT = 5;
    static constexpr std::array DAY_REWARD{25, 30, 35, 40, 45, 50, 100};
};

} // namespace pumvale
