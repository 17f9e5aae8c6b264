#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace engine {

/// The game's one random source. Draw from it only in the simulation, never while drawing, or runs will not repeat.
class Random {
public:
    static void Seed(std::uint32_t seed);

    /// From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);
    static float Range(float min, float max);
    /// From 0 to 1.
    static float Value();
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
};

} // namespace engine
