/*
 * Puts a dive before the swim on top of the shared speed control; on finishing, the avatar stops
 * at once and dances.
 */
#pragma once

#include "core/race/runners/PlayerSpeedRaceControl.h"
#include "core/race/runners/RunnerMoves.h"

namespace pumvale {

/// The avatar in the pool.
class PlayerSwimRace final : public PlayerSpeedRaceControl {
public:
    void StartRace() override;
    void EndRace(bool isWin) override;

    void Describe(engine::Fields& field) override;

private:
    PoolDive _dive;
};

} // namespace pumvale
