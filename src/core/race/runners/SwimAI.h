#pragma once

#include "core/race/runners/RaceAiBase.h"
#include "core/race/runners/RunnerMoves.h"

namespace pumvale {

/// A rival in the pool.
class SwimAI final : public RaceAiBase {
public:
    void EnterRace() override;
    void RaceEnd(bool isPlayDance, int danceidx) override;

    void Describe(engine::Fields& field) override;

private:
    PoolDive _dive;
};

} // namespace pumvale
