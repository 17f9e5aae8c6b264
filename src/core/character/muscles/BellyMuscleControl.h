#pragma once

#include "core/character/muscles/MuscleControl.h"

namespace pumvale {

/// Muscles under a body skin whose blend shapes carry fat. A belly covers the trunk, and has to go before the trunk grows.
class BellyMuscleControl : public MuscleControl {
public:
    /// Further field: `bodySkinMeshRender`, the skin with the shapes of the fat.
    void Describe(engine::Fields& field) override;

protected:
    bool IsUnderFat(MuscleType muscleType) const override;
    int StartingSize(MuscleType muscleType, int power) const override;

    engine::Ref<engine::MeshRenderer> _bodySkinMeshRender;
    /// Whether the belly is still there.
    bool _isObesity = false;
};

} // namespace pumvale
