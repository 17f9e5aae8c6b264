#pragma once

#include "core/character/CharacterTypes.h"
#include "engine/base/Math.h"

#include <vector>

namespace engine {
class Fields;
}

namespace pumvale {

/// What a workout on one machine does.
struct FitnessData {
    int muscleGrowthSpeed_normal = 0;
    int muscleGrowthSpeed_up = 0;
    float animSpeed = 1;
    std::vector<MuscleType> lstMuscleType;
    /// For each of those muscles: its level offset and its rate.
    std::vector<engine::Vec2> lstLevelAndRate;

    void Describe(engine::Fields& field);
};

} // namespace pumvale
