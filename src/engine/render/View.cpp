/*
 * Moves boxes by matrices and tests them against the six planes that bound a view.
 */
#include "engine/render/View.h"

#include <algorithm>

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (empty()) return {};
    // Absolute axes add up the farthest reach in each direction: half sizes (1, 2, 3) turned by 90
    // degrees around z become (2, 1, 3).
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(matrix * Vec4(center(), 1), reach * halfSize());
}

View::View(const Mat4& worldToClip, Vec4 eye, Quat rotation) : _worldToClip(worldToClip), _eye(eye), _rotation(rotation) {
    const Mat4 rows = glm::transpose(worldToClip);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool View::Sees(const Bounds& bounds) const {
    if (bounds.empty()) return false;
    const Vec4 center(bounds.center(), 1);
    const Vec3 halfSize = bounds.halfSize();
    // Tests the corner farthest along each plane's normal; one plane with even that behind it
    // suffices.
    return std::ranges::all_of(_planes,
                               [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), halfSize) >= 0; });
}

} // namespace engine
