/*
 * Turns spine power into leanness first and trunk growth afterwards. `SetLeanness` keeps the blend
 * shape and `_isObesity` in step, and the growth methods read that flag to choose between losing
 * fat and gaining muscle.
 */
#include "core/character/muscles/ManMuscle.h"

#include "engine/base/Fields.h"
#include "engine/render/MeshRenderer.h"

namespace pumvale {

namespace {

constexpr int BELLY_SHAPE = 0;
constexpr int LEAN = 100;

} // namespace

void ManMuscle::Describe(engine::Fields& field) {
    BellyMuscleControl::Describe(field);
    field("isMirror", _isMirror);
}

void ManMuscle::SetLeanness(int leanness) {
    // Leanness is twice the spine's power: 30 gives 60, a mirrored shape weight of 40, and from 50
    // upwards the belly is gone.
    _leanness = std::min(leanness, LEAN);
    _isObesity = _leanness < LEAN;
    _bodySkinMeshRender->SetShapeWeight(BELLY_SHAPE, static_cast<float>(_isMirror ? LEAN - _leanness : _leanness));
}

void ManMuscle::InitMuscle(const std::vector<int>& listPartPower) {
    SetLeanness(2 * listPartPower.at(MuscleIndex(MuscleType::Spine)));
    MuscleControl::InitMuscle(listPartPower);
}

void ManMuscle::MuscleGrowth() {
    for (const MuscleType type : trainedTypes()) {
        // The step that removes the last of the belly does not grow the spine, which starts with
        // the next call.
        if (IsUnderFat(type))
            SetLeanness(_leanness + muscleGrowthSpeed());
        else
            GrowOneStep(type);
    }
}

void ManMuscle::MuscleGrowth(MuscleType muscleType, int musclePower) {
    if (muscleType != MuscleType::Spine) return MuscleControl::MuscleGrowth(muscleType, musclePower);
    // Once the belly is gone this is skipped, so a lower power cannot bring it back.
    if (_isObesity) SetLeanness(2 * musclePower);
    GrowAfterFat(muscleType, musclePower);
}

} // namespace pumvale
