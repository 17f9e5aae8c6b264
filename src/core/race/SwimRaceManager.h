/*
 * Keeps SpeedRace's flow and changes only the course and what follows the player's finish.
 */
#pragma once

#include "core/race/SpeedRace.h"

namespace pumvale {

/// The swimming pool.
class SwimRaceManager final : public SpeedRace {
public:
    SwimRaceManager();

    void Describe(engine::Fields& field) override;

private:
    void PlayerRaceEnd() override;
};

} // namespace pumvale
