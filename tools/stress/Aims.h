#pragma once

#include "engine/base/Object.h"

#include <optional>
#include <string_view>

namespace stress {

/// The moments at which a kill can hurt most, as the game then changes several saved keys together.
enum class Aim { Buying, Settling, Theme, Collecting, Paying };

inline constexpr std::string_view AIM_NAMES[] = {"buying", "settling", "theme", "collecting", "paying"};
inline constexpr int AIM_COUNT = std::size(AIM_NAMES);

/// Looks at the game at the start of each frame, and tells which of those moments the frame before began.
class AimFinder : public engine::Object {
public:
    AimFinder();

    std::optional<Aim> Look();

private:
    std::optional<Aim> Guess();

    /// Unknown until the game is there.
    std::optional<int> _money;
    int _theme = 0;
    /// A machine, a room or a member of staff was bought.
    bool _hasBought = false;
    bool _isSettling = false;
    std::optional<Aim> _last;
};

} // namespace stress
