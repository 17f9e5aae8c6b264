/*
 * Compares, projects and randomly picks vectors, without keeping any state.
 */
#include "foundation/extend/Vectors.h"

#include "engine/base/Random.h"
#include "engine/render/View.h"

#include <compare>
#include <tuple>

namespace pumvale {

using engine::Vec3;

int QuonVector3Ext::CompareToYZX(Vec3 a, Vec3 b) {
    const auto order = std::tie(a.y, a.z, a.x) <=> std::tie(b.y, b.z, b.x);
    // Turns the ordering into 1, 0 or -1; a NaN that leaves it undecided gives 0.
    return std::is_gt(order) - std::is_lt(order);
}

float QuonVector3::InverseLerp(Vec3 a, Vec3 b, Vec3 value) {
    const Vec3 line = b - a;
    const float squaredLength = glm::dot(line, line);
    // Not clamped: from 0 to 10 on one axis, 15 gives 1.5.
    return squaredLength == 0 ? 0 : glm::dot(line, value - a) / squaredLength;
}

Vec3 QuonRandomExt::RdmPos(const engine::Bounds& bounds) {
    Vec3 point{0};
    for (int axis = 0; axis < 3; ++axis) point[axis] = engine::Random::Range(bounds.min[axis], bounds.max[axis]);
    return point;
}

} // namespace pumvale
