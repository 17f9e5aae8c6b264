#pragma once

#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace engine {

/// The keys of one property of one node.
struct Track {
    enum class Property { Position, Rotation, Scale, Shape };
    enum class Interpolation { Step, Linear, Eased };

    std::string node;
    Property property = Property::Position;
    /// Which blend shape, for that property.
    int shape = 0;
    Interpolation interpolation = Interpolation::Linear;
    /// Rising, and never empty.
    std::vector<float> times{};
    /// One for each time. A rotation is a quaternion's x, y, z and w; a shape's weight is in x.
    std::vector<Vec4> values{};

    Vec4 Sample(float seconds) const;
    /// A value between two of a property's; for rotations the short way round, and not normalised.
    static Vec4 Mix(Property property, Vec4 from, Vec4 to, float t);
};

/// A named motion of a model's nodes.
struct Clip {
    std::string name;
    std::vector<Track> tracks{};

    /// The time of the last key.
    float Duration() const;
};

} // namespace engine
