/*
 * Passes powers and training repetitions on to the muscles, which are grouped in a list indexed by
 * muscle type. `InitMuscle` counts the muscles that are not full, and the growth methods lower
 * that count whenever `ChangeScale` returns true, so `isMax` depends on `InitMuscle` having run
 * first. `InitFitness` must choose the types before a repetition has anything to grow.
 */
#include "core/character/muscles/MuscleControl.h"

#include "engine/base/Fields.h"

namespace pumvale {

void MuscleList::Describe(engine::Fields& field) {
    field("lstMuscle", lstMuscle);
}

void MuscleControl::Describe(engine::Fields& field) {
    field("lstMuscleList", _lstMuscleList);
}

std::span<const engine::Ref<Muscle>> MuscleControl::MusclesOf(MuscleType muscleType) const {
    const int index = MuscleIndex(muscleType);
    if (index < 0 || index >= std::ssize(_lstMuscleList)) return {};
    return _lstMuscleList[index].lstMuscle;
}

void MuscleControl::InitMuscle(const std::vector<int>& listPartPower) {
    _maxMuscleCount = 0;
    for (const MuscleList& list : _lstMuscleList) {
        for (const auto& muscle : list.lstMuscle) {
            const MuscleType type = muscle->muscleType();
            muscle->Reset();
            // The test for fat comes first and short-circuits: a covered muscle keeps its reset
            // state and counts as not full.
            const bool isFull = !IsUnderFat(type) && muscle->InitScale(StartingSize(type, listPartPower.at(MuscleIndex(type))));
            if (!isFull) ++_maxMuscleCount;
        }
    }
}

void MuscleControl::InitFitness(int speed, std::vector<MuscleType> muscleTypes) {
    _muscleGrowthSpeed = speed;
    _lstMuscleType = std::move(muscleTypes);
    for (const MuscleType type : _lstMuscleType)
        for (const auto& muscle : MusclesOf(type)) muscle->object().SetActive(true);
}

void MuscleControl::MuscleGrowth() {
    for (const MuscleType type : _lstMuscleType) GrowOneStep(type);
}

void MuscleControl::GrowOneStep(MuscleType muscleType) {
    // The cast keeps the fraction: a speed of 5 against a maximum of 100 gives 0.05, where integer
    // division would give 0.
    for (const auto& muscle : MusclesOf(muscleType))
        if (muscle->ChangeScale(static_cast<float>(_muscleGrowthSpeed) / MAX_MUSCLE_POWER)) --_maxMuscleCount;
}

void MuscleControl::MuscleGrowth(MuscleType muscleType, int musclePower) {
    for (const auto& muscle : MusclesOf(muscleType))
        if (muscle->ChangeScale(musclePower)) --_maxMuscleCount;
}

void MuscleControl::GrowAfterFat(MuscleType muscleType, int musclePower) {
    // The qualified call skips virtual dispatch; an override that itself calls this method, as
    // `WomanMuscle` does, would otherwise recurse without end.
    if (musclePower > LEAN_POWER) MuscleControl::MuscleGrowth(muscleType, SizeAfterFat(musclePower));
}

void MuscleControl::ChangeFitnessMuscle(bool isShow) {
    for (const MuscleType type : _lstMuscleType) {
        if (IsUnderFat(type)) continue;
        for (const auto& muscle : MusclesOf(type)) muscle->DisPlayGlowEffect(isShow);
    }
}

void MuscleControl::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    for (const MuscleList& list : _lstMuscleList)
        for (const auto& muscle : list.lstMuscle) muscle->SetMaterial(material);
}

} // namespace pumvale
