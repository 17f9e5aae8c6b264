#pragma once

#include "core/state/ThemeType.h"

#include <string_view>

namespace pumvale {

/// How far the player has come, read from the settings store and held within range whatever is stored.
struct SavedProgress {
    static constexpr int DECORATION_COUNT = 8;

    /// An unknown theme is the first.
    static ThemeType theme();
    /// The last decoration bought, from -1 (none) to 7.
    static int decorateItemIdx();
    /// The rivals beaten in this theme, from 0 to all of them.
    static int raceAiIdx();

    /// Sets a "first_..." mark to 1, and tells whether it was still unset.
    static bool MarkFirst(std::string_view key);
};

} // namespace pumvale
