#pragma once

#include "bots/WorkoutPlayer.h"
#include "bots/pace/PaceRecord.h"

#include <cstdint>
#include <optional>

namespace bots {

/// Plays as a steady player would who takes no advert: holds to train, buys the cheapest thing as soon as it can pay for it,
/// and races once its power reaches the rival's. It prints what it does.
class PaceBot {
public:
    explicit PaceBot(playtest::Driver& driver) : _player(driver) {}

    /// Plays until the theme changes, or until it has run that many races.
    PaceRecord PlayTheme(std::size_t maxRaces = SIZE_MAX);

private:
    struct Purchase {
        std::string name;
        int price = 0;
        /// Empty for a decoration.
        std::string_view button;
    };

    static std::optional<Purchase> Cheapest();
    void TrainFor(int price);
    void Buy(const Purchase& purchase);
    void Race();
    void Print(std::string_view event) const;
    double elapsed() const { return _player.now() - _themeStart; }

    WorkoutPlayer _player;
    PaceRecord _record;
    double _themeStart = 0;
    /// Seconds of it since the last purchase.
    double _training = 0;
};

} // namespace bots
