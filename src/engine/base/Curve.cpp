/*
 * Interpolates between keys with a cubic whose slopes come from the neighbouring keys. `Read`
 * insists on strictly rising times, which keeps the spans that `Evaluate` and `SlopeAt` divide by
 * above zero.
 */
#include "engine/base/Curve.h"

#include "engine/base/Fields.h"

#include <algorithm>

namespace engine {

Curve Curve::Read(const DataReader& data) {
    if (data.json().IsNumber()) return Curve({Vec2(0, data.Number())});
    auto keys = ReadAs<std::vector<Vec2>>(data);
    if (std::adjacent_find(keys.begin(), keys.end(), [](Vec2 a, Vec2 b) { return a.x >= b.x; }) != keys.end())
        data.Fail("the times of a curve must rise");
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Written as a negation so that NaN also ends here. These two tests answer for a single key as
    // well, so the search below has at least two.
    if (!(time > _keys.front().x)) return _keys.front().y;
    if (time >= _keys.back().x) return _keys.back().y;

    std::size_t next = 1;
    while (_keys[next].x < time) ++next;
    const Vec2 a = _keys[next - 1], b = _keys[next];
    const float span = b.x - a.x;
    const float t = (time - a.x) / span;
    const float rest = 1 - t;
    // For keys (0, 0) and (1, 1) both slopes are 1; at 0.25 the terms are 0.15625 and 0.09375,
    // which add up to 0.25, on the straight line.
    return a.y + (b.y - a.y) * t * t * (3 - 2 * t) + span * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}

float Curve::SlopeAt(std::size_t key) const {
    const auto slopeAfter = [this](std::size_t i) { return (_keys[i + 1].y - _keys[i].y) / (_keys[i + 1].x - _keys[i].x); };
    if (key == 0) return slopeAfter(0);
    if (key == _keys.size() - 1) return slopeAfter(key - 1);
    // The harmonic mean of the two sides keeps the curve between its keys.
    const float before = slopeAfter(key - 1), after = slopeAfter(key);
    // Slopes of 1 and 3 give 1.5. At a peak, a dip or beside a level stretch the slope is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace engine
