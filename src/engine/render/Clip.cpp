/*
 * Finds the keys on either side of a time and mixes their values; before the first key and after
 * the last, the nearest value holds.
 */
#include "engine/render/Clip.h"

#include <algorithm>

namespace engine {

Vec4 Track::Sample(float seconds) const {
    // The first key later than the time: with keys at 0, 1 and 2, time 1 gives 2, so values[next -
    // 1] is the key at 1.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, seconds) - times.begin());
    if (next == 0) return values.front();
    if (next == times.size() || interpolation == Interpolation::Step) return values[next - 1];
    const float t = (seconds - times[next - 1]) / (times[next] - times[next - 1]);
    return Mix(property, values[next - 1], values[next], interpolation == Interpolation::Eased ? glm::smoothstep(0.0f, 1.0f, t) : t);
}

Vec4 Track::Mix(Property property, Vec4 from, Vec4 to, float t) {
    // A quaternion and its negative are the same rotation, so the end can be flipped to lie
    // nearer.
    const bool isLongWay = property == Property::Rotation && glm::dot(from, to) < 0;
    return glm::mix(from, isLongWay ? -to : to, t);
}

float Clip::Duration() const {
    float duration = 0;
    for (const Track& track : tracks) duration = std::max(duration, track.times.back());
    return duration;
}

} // namespace engine
