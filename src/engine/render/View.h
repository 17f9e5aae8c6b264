#pragma once

#include "engine/base/Math.h"

#include <array>

namespace engine {

/// An upright box. It starts out empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 center, Vec3 halfSize) { return {center - halfSize, center + halfSize}; }

    bool empty() const { return max.x < min.x; }
    Vec3 center() const { return (min + max) / 2.0f; }
    Vec3 halfSize() const { return (max - min) / 2.0f; }

    void Add(Vec3 point) { Add(Bounds{point, point}); }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The upright box around this one, once moved by a matrix without perspective.
    Bounds Transformed(const Mat4& matrix) const;
};

/// One way of looking at the world: a camera's, the sun's, or the UI's at a stage.
class View {
public:
    /// `eye` is a position with w = 1 or, for a view without perspective, the direction towards the viewer with w = 0.
    View(const Mat4& worldToClip, Vec4 eye, Quat rotation);

    const Mat4& worldToClip() const { return _worldToClip; }
    Vec4 eye() const { return _eye; }
    /// A billboard with this rotation is square to the viewer.
    Quat rotation() const { return _rotation; }

    /// False only when the box is wholly out of view.
    bool Sees(const Bounds& bounds) const;
    /// Greater for points farther away.
    float DepthOf(Vec3 point) const { return glm::dot(point, _rotation * FORWARD); }

private:
    Mat4 _worldToClip;
    Vec4 _eye;
    Quat _rotation;
    std::array<Vec4, 6> _planes{};
};

} // namespace engine
