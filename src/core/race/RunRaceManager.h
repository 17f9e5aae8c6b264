/*
 * Adds a ready step for both runners and a finish effect to SpeedRace, which keeps the ranking and
 * settlement.
 */
#pragma once

#include "core/race/SpeedRace.h"

namespace pumvale {

/// The running track.
class RunRaceManager final : public SpeedRace {
public:
    RunRaceManager();

    void EnterRace() override;
    void Describe(engine::Fields& field) override;

private:
    void PlayerRaceEnd() override;

    // Shown from the player's finish until the next race is entered.
    engine::Ref<engine::SceneObject> _endFx;
};

} // namespace pumvale
