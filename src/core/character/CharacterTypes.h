#pragma once

namespace pumvale {

/// What a character can hold.
enum class HandItemType { None, Barbell, Dumbbell_Left, Dumbbell_Right, Drinks, Towel, Max };

/// The four bodies.
enum class PlayerType { Man, Man2, Woman, Woman2, Max };

constexpr bool IsMan(PlayerType type) {
    return type == PlayerType::Man || type == PlayerType::Man2;
}

enum class MuscleType { None, Shoulder, UpperArm, Forearm, Thigh, Calf, Spine, Neck, Max };

inline constexpr int MUSCLE_COUNT = 7;
inline constexpr int MAX_MUSCLE_POWER = 100;

/// Where a muscle's power stands in a list of powers.
constexpr int MuscleIndex(MuscleType type) {
    return static_cast<int>(type) - 1;
}

} // namespace pumvale
