/*
 * Tests spheres and turned boxes for overlap, at rest or along a path. Overlap picks a test by the
 * kinds of shape, and OverlapOnTheWay repeats it at points back along the path. Shapes that just
 * touch count as overlapping.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Thinnest(const Shape& shape) {
    return std::min({shape.halfSize.x, shape.halfSize.y, shape.halfSize.z});
}

bool SphereTouches(const Shape& sphere, const Shape& other) {
    const float radius = sphere.halfSize.x;
    if (other.isSphere) return glm::distance(sphere.center, other.center) <= radius + other.halfSize.x;
    // In the box's own axes its nearest point is a clamp: with half size 1, a centre at (3, 0, 0)
    // gives (1, 0, 0), so a radius of 2 touches.
    const Vec3 local = glm::conjugate(other.rotation) * (sphere.center - other.center);
    return glm::distance(local, glm::clamp(local, -other.halfSize, other.halfSize)) <= radius;
}

/// Two boxes are apart only if one of their six face normals or nine edge pairs shows a gap.
bool BoxesTouch(const Shape& a, const Shape& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation), axesB = glm::mat3_cast(b.rotation);
    const auto gapAlong = [&](Vec3 axis) {
        const float reach = glm::dot(a.halfSize, glm::abs(axis * axesA)) + glm::dot(b.halfSize, glm::abs(axis * axesB));
        // Parallel edges give a cross product near zero, where both sides are about 0; the small
        // margin keeps rounding from showing a gap there.
        return std::abs(glm::dot(b.center - a.center, axis)) > reach + 1e-5f;
    };
    for (int i = 0; i < 3; ++i) {
        if (gapAlong(axesA[i]) || gapAlong(axesB[i])) return false;
        for (int j = 0; j < 3; ++j)
            if (gapAlong(glm::cross(axesA[i], axesB[j]))) return false;
    }
    return true;
}

} // namespace

Vec3 Shape::Reach() const {
    if (isSphere) return halfSize;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
}

bool Overlap(const Shape& a, const Shape& b) {
    return a.isSphere ? SphereTouches(a, b) : b.isSphere ? SphereTouches(b, a) : BoxesTouch(a, b);
}

bool OverlapOnTheWay(Shape a, Vec3 travel, const Shape& b) {
    // Looks this close together cannot step over the place where the two meet.
    constexpr float MIN_STRIDE = 0.01f, MAX_LOOKS = 4096;
    const float stride = std::max(Thinnest(a) + Thinnest(b), MIN_STRIDE);
    // Travel 2 with a stride of 0.5 gives 4 looks, and the loop tests the 3 points between the
    // ends. The end itself is left to the caller's Overlap.
    const int looks = static_cast<int>(std::min(MAX_LOOKS, std::ceil(glm::length(travel) / stride)));
    for (int i = 1; i < looks; ++i) {
        a.center -= travel / static_cast<float>(looks);
        if (Overlap(a, b)) return true;
    }
    return false;
}

} // namespace engine
