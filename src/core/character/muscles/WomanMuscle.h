#pragma once

#include "core/character/muscles/BellyMuscleControl.h"

namespace pumvale {

/// A woman's muscles: she loses thick legs and then her belly before those parts grow.
/// Her skin's blend shapes are the belly, thick legs and the thigh.
class WomanMuscle final : public BellyMuscleControl {
public:
    void InitMuscle(const std::vector<int>& listPartPower) override;
    void MuscleGrowth() override;
    void MuscleGrowth(MuscleType muscleType, int musclePower) override;

private:
    enum Shape { BELLY, THICK_LEGS, THIGH };

    bool IsUnderFat(MuscleType muscleType) const override;
    int StartingSize(MuscleType muscleType, int power) const override;
    void GrowTrunk(int musclePower);
    void GrowLeg(MuscleType muscleType, int musclePower);
    void ShapeThickLegs();
    void ShapeBelly();
    int Weight(Shape shape) const;
    void SetWeight(Shape shape, int weight);

    bool _isThicklegs = false;
    // Twice the power of each.
    int _spinePower = 0;
    int _thighPower = 0;
    int _calfPower = 0;
};

} // namespace pumvale
