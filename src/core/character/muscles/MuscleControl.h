#pragma once

#include "core/character/muscles/Muscle.h"

#include <span>

namespace pumvale {

/// The muscles of one type, such as the left and the right calf.
struct MuscleList {
    std::vector<engine::Ref<Muscle>> lstMuscle;

    void Describe(engine::Fields& field);
};

/// Turns a body's seven muscle powers, each from 0 to 100, into the sizes of its muscles.
class MuscleControl : public engine::Component {
public:
    bool isMax() const { return _maxMuscleCount == 0; }
    int muscleGrowthSpeed() const { return _muscleGrowthSpeed; }

    /// Sets the body up afresh from powers in the order Shoulder to Neck.
    virtual void InitMuscle(const std::vector<int>& listPartPower);
    /// Chooses what the coming repetitions train, and how fast.
    void InitFitness(int speed, std::vector<MuscleType> muscleTypes);
    /// One repetition.
    virtual void MuscleGrowth();
    virtual void MuscleGrowth(MuscleType muscleType, int musclePower);
    /// Makes the trained muscles glow, or stop.
    virtual void ChangeFitnessMuscle(bool isShow);
    void SetMaterial(const std::shared_ptr<engine::Material>& material);

    /// Fields: `lstMuscleList`, seven of `{"lstMuscle": [...]}` from Shoulder to Neck.
    void Describe(engine::Fields& field) override;

protected:
    /// Fat over a muscle has to go before the muscle can show.
    virtual bool IsUnderFat(MuscleType) const { return false; }
    /// The size, as a power, at which a muscle that is not under fat starts.
    virtual int StartingSize(MuscleType, int power) const { return power; }

    void GrowOneStep(MuscleType muscleType);
    void GrowAfterFat(MuscleType muscleType, int musclePower);
    const std::vector<MuscleType>& trainedTypes() const { return _lstMuscleType; }

    /// Where fat covers a muscle, the first half of its power burns the fat and the second half builds it.
    static constexpr int LEAN_POWER = 50;
    static constexpr int SizeAfterFat(int power) { return 2 * power - MAX_MUSCLE_POWER; }

private:
    std::span<const engine::Ref<Muscle>> MusclesOf(MuscleType muscleType) const;

    std::vector<MuscleList> _lstMuscleList;
    /// The muscles that are not at full size yet.
    int _maxMuscleCount = 0;
    int _muscleGrowthSpeed = 0;
    std::vector<MuscleType> _lstMuscleType;
};

} // namespace pumvale
