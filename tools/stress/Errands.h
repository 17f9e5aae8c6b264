#pragma once

#include "bots/WorkoutPlayer.h"
#include "bots/gym/GymBot.h"
#include "stress/Dice.h"

#include <optional>

namespace stress {

/// Plays properly for a moment, so that random play soon comes to what a kill aims at: buying, races with their settlement and the next
/// theme, and in the gym collecting the money and paying for the pads. Start it from the main screen.
class Errands {
public:
    explicit Errands(playtest::Driver& driver) : _driver(driver), _workout(driver), _gymPlayer(driver) {}

    void Run(Dice& dice);

private:
    void RunWorkout(Dice& dice);
    /// Tells whether there was one that could be bought.
    bool BuyUpgrade(Dice& dice);

    playtest::Driver& _driver;
    bots::WorkoutPlayer _workout;
    bots::GymPlayer _gymPlayer;
    std::optional<bots::GymBot> _gymBot;
};

} // namespace stress
