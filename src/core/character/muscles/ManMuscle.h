#pragma once

#include "core/character/muscles/MuscleControl.h"

namespace pumvale {

/// A man's muscles: he has to lose his belly before his trunk grows.
class ManMuscle final : public MuscleControl {
public:
    void InitMuscle(const std::vector<int>& listPartPower) override;
    void MuscleGrowth() override;
    void MuscleGrowth(MuscleType muscleType, int musclePower) override;

    /// Further fields: `bodySkinMeshRender`, whose blend shape 0 is the belly, and `isMirror` if that is fattest at 100.
    void Describe(engine::Fields& field) override;

private:
    bool IsUnderFat(MuscleType muscleType) const override;
    int StartingSize(MuscleType muscleType, int power) const override;
    /// From 0, the full belly, to 100, none.
    void SetLeanness(int leanness);

    engine::Ref<engine::MeshRenderer> _bodySkinMeshRender;
    int _leanness = 0;
    bool _isObesity = false;
    bool _isMirror = false;
};

} // namespace pumvale
