#pragma once

#include "engine/base/Math.h"

namespace engine {

/// A sphere or a turned box in the world.
struct Shape {
    Vec3 center{0};
    /// A sphere has its radius in all three.
    Vec3 halfSize{0};
    Quat rotation = NO_ROTATION;
    bool isSphere = false;

    /// Half the size of the upright box around it.
    Vec3 Reach() const;
};

bool Overlap(const Shape& a, const Shape& b);
/// Whether `a`, which has just come `travel` relative to `b`, touched it anywhere on the way.
bool OverlapOnTheWay(Shape a, Vec3 travel, const Shape& b);

} // namespace engine
