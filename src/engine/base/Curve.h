#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace engine {

class DataReader;

/// A smooth curve through (time, value) keys that never overshoots them, and is flat beyond both ends.
/// In data it is `[[0, 0], [0.3, 0.8], [1, 1]]`, or one number for a constant. Two keys make a straight line.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Vec2> keys) : _keys(std::move(keys)) {}
    static Curve Read(const DataReader& data);

    /// Zero for a curve without keys.
    float Evaluate(float time) const;
    bool empty() const { return _keys.empty(); }

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Vec2> _keys;
};

} // namespace engine
