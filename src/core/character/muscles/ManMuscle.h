#pragma once

#include "core/character/muscles/BellyMuscleControl.h"

namespace pumvale {

/// A man's muscles: he has to lose his belly before his trunk grows.
class ManMuscle final : public BellyMuscleControl {
public:
    void InitMuscle(const std::vector<int>& listPartPower) override;
    void MuscleGrowth() override;
    void MuscleGrowth(MuscleType muscleType, int musclePower) override;

    /// Further field: `isMirror` if the skin's blend shape 0, the belly, is fattest at 100.
    void Describe(engine::Fields& field) override;

private:
    /// From 0, the full belly, to 100, none.
    void SetLeanness(int leanness);

    int _leanness = 0;
    bool _isMirror = false;
};

} // namespace pumvale
