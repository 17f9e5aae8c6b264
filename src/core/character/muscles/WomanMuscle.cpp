/*
 * Turns powers into blend-shape weights for fat and into muscle sizes, along two paths.
 * `InitMuscle` and growth by power work from the given powers, while a plain repetition reads the
 * current weights back from the mesh and moves them by a step, leaving the stored powers alone.
 * Both share the thick-legs and obesity flags, which record the fat that is still to lose.
 */
#include "core/character/muscles/WomanMuscle.h"

#include "engine/render/MeshRenderer.h"

namespace pumvale {

namespace {

constexpr int FULL = 100;

bool IsLeg(MuscleType type) {
    return type == MuscleType::Thigh || type == MuscleType::Calf;
}

} // namespace

int WomanMuscle::Weight(Shape shape) const {
    return static_cast<int>(_bodySkinMeshRender->ShapeWeight(shape));
}

void WomanMuscle::SetWeight(Shape shape, int weight) {
    _bodySkinMeshRender->SetShapeWeight(shape, static_cast<float>(weight));
}

bool WomanMuscle::IsUnderFat(MuscleType muscleType) const {
    return IsLeg(muscleType) ? _isThicklegs : BellyMuscleControl::IsUnderFat(muscleType);
}

int WomanMuscle::StartingSize(MuscleType muscleType, int power) const {
    return IsLeg(muscleType) && power > LEAN_POWER ? SizeAfterFat(power) : BellyMuscleControl::StartingSize(muscleType, power);
}

// The thick-legs shape holds a belly too, so the belly's own shape takes over as much of it as the legs have lost.
void WomanMuscle::ShapeThickLegs() {
    // With powers of 10 for the spine, 20 for the thigh and 10 for the calf, the doubled values
    // are 20, 40 and 20: thick legs get 100 - 80 = 20 and the belly 60 - 20 = 40.
    const int thickLegs = std::max(FULL - (_spinePower + _thighPower + _calfPower), 0);
    SetWeight(THICK_LEGS, thickLegs);
    SetWeight(BELLY, std::max(_thighPower + _calfPower - _spinePower, 0));
    _isThicklegs = thickLegs > 0;
}

void WomanMuscle::ShapeBelly() {
    SetWeight(BELLY, std::max(FULL - _spinePower, 0));
    _isObesity = _spinePower < FULL;
}

void WomanMuscle::InitMuscle(const std::vector<int>& listPartPower) {
    _spinePower = 2 * listPartPower.at(MuscleIndex(MuscleType::Spine));
    _thighPower = 2 * listPartPower.at(MuscleIndex(MuscleType::Thigh));
    _calfPower = 2 * listPartPower.at(MuscleIndex(MuscleType::Calf));

    // Shapes and flags come first, because the base `InitMuscle` at the end asks `IsUnderFat`
    // about each muscle.
    ShapeThickLegs();
    _isObesity = true;
    if (!_isThicklegs) ShapeBelly();
    SetWeight(THIGH, std::max(_thighPower - FULL, 0));
    MuscleControl::InitMuscle(listPartPower);
}

void WomanMuscle::MuscleGrowth(MuscleType muscleType, int musclePower) {
    if (muscleType == MuscleType::Spine)
        GrowTrunk(musclePower);
    else if (IsLeg(muscleType))
        GrowLeg(muscleType, musclePower);
    else
        MuscleControl::MuscleGrowth(muscleType, musclePower);
}

void WomanMuscle::GrowTrunk(int musclePower) {
    if (_isObesity) {
        _spinePower = 2 * musclePower;
        if (_isThicklegs) {
            ShapeThickLegs();
            _isObesity = _isThicklegs;
        } else {
            ShapeBelly();
        }
    }
    // Power 50 doubles to 100, which clears the fat, and `GrowAfterFat` acts only above 50, so the
    // muscle starts where the fat ends.
    GrowAfterFat(MuscleType::Spine, musclePower);
}

void WomanMuscle::GrowLeg(MuscleType muscleType, int musclePower) {
    if (_isThicklegs) {
        (muscleType == MuscleType::Thigh ? _thighPower : _calfPower) = 2 * musclePower;
        ShapeThickLegs();
    } else if (muscleType == MuscleType::Thigh && musclePower > LEAN_POWER) {
        SetWeight(THIGH, std::min(SizeAfterFat(musclePower), FULL));
    }
    GrowAfterFat(muscleType, musclePower);
}

void WomanMuscle::MuscleGrowth() {
    // Fat takes the first half of the power range, so its weight moves twice as fast: a speed of 5
    // shifts it by 10.
    const int step = 2 * muscleGrowthSpeed();
    for (const MuscleType type : trainedTypes()) {
        if (!IsUnderFat(type)) {
            if (type == MuscleType::Thigh) SetWeight(THIGH, std::min(Weight(THIGH) + step, FULL));
            GrowOneStep(type);
            continue;
        }

        SetWeight(THICK_LEGS, std::max(Weight(THICK_LEGS) - step, 0));
        if (IsLeg(type)) {
            SetWeight(BELLY, std::min(Weight(BELLY) + step, FULL));
            _isThicklegs = Weight(THICK_LEGS) > 0;
            return; // Thigh and calf share the one shape, which a repetition slims only once.
        }
        // The belly may go below zero while thick legs remain; the flags fall only once thick legs
        // are at 0 and the belly is at or under 0.
        SetWeight(BELLY, std::max(Weight(BELLY) - step, -FULL));
        if (Weight(BELLY) <= 0 && Weight(THICK_LEGS) == 0) _isObesity = _isThicklegs = false;
    }
}

} // namespace pumvale
