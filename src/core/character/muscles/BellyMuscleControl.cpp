/*
 * Makes the spine the one muscle that fat can cover. `_isObesity` is kept up to date by the
 * subclass, and the spine's starting size goes through `SizeAfterFat` while other muscles start at
 * their plain power.
 */
#include "core/character/muscles/BellyMuscleControl.h"

#include "engine/base/Fields.h"
#include "engine/render/MeshRenderer.h"

namespace pumvale {

void BellyMuscleControl::Describe(engine::Fields& field) {
    MuscleControl::Describe(field);
    field.Required("bodySkinMeshRender", _bodySkinMeshRender);
}

bool BellyMuscleControl::IsUnderFat(MuscleType muscleType) const {
    return muscleType == MuscleType::Spine && _isObesity;
}

int BellyMuscleControl::StartingSize(MuscleType muscleType, int power) const {
    return muscleType == MuscleType::Spine ? SizeAfterFat(power) : power;
}

} // namespace pumvale
