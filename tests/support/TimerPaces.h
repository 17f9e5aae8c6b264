#pragma once

#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

namespace test {

/// A repeating timer's interval and the frames that it is counted in. Where they do not divide it, each call leaves part of a frame over
/// for the next.
struct TimerPace {
    float interval;
    /// Played over and over. Three seconds of them are a whole number of rounds.
    std::vector<float> frames;
    int roundsIn3Seconds;

    friend std::ostream& operator<<(std::ostream& out, const TimerPace& pace) {
        out << "every " << pace.interval << " s, frames of";
        for (const float frame : pace.frames) out << ' ' << frame;
        return out;
    }
};

inline const std::vector<TimerPace> TIMER_PACES{
    {0.1f, {1.0f / 60}, 180},                    // Sixtieths of a second, which divide the interval.
    {0.1f, {0.024f}, 125},                       // The full gym's, which do not.
    {1, {0.024f}, 125},                          // A second, in the same frames.
    {0.05f, {0.03f}, 100},                       // Frames longer than half the interval.
    {2, {0.03f}, 100},                           // An interval that does not divide three seconds.
    {0.3f, {0.016f, 0.033f, 0.021f, 0.05f}, 25}, // Uneven frames, as on a busy device.
};

/// Plays twelve seconds of the pace's frames through `step`, and tells the `calls` counted after each three.
inline std::vector<int> CallsEach3Seconds(const TimerPace& pace, const std::function<void(float)>& step,
                                          const std::function<int()>& calls) {
    std::vector<int> counts;
    for (int stretch = 0; stretch < 4; ++stretch) {
        for (int round = 0; round < pace.roundsIn3Seconds; ++round)
            for (const float frame : pace.frames) step(frame);
        counts.push_back(calls());
    }
    return counts;
}

/// What `CallsEach3Seconds` must tell: as many calls as there were intervals, however the frames fell.
inline std::vector<int> IntervalsEach3Seconds(const TimerPace& pace) {
    std::vector<int> counts;
    // A little over, as the intervals, like the frames, are floats that round either way.
    for (int stretch = 1; stretch <= 4; ++stretch) counts.push_back(static_cast<int>(std::floor(3 * stretch / pace.interval + 0.001f)));
    return counts;
}

} // namespace test
