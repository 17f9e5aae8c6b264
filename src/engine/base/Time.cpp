/*
 * Game time advances once a frame in `BeginFrame`; real and wall time follow the system's clocks,
 * or `Pass` alone once `UseOwnClock` has been called.
 */
#include "engine/base/Time.h"

#include <algorithm>
#include <atomic>
#include <optional>

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

const auto processStart = std::chrono::steady_clock::now();
// Empty while the system's clocks are in use.
std::optional<Time::WallTime> ownClockStart;
std::atomic<double> ownClockSeconds = 0;

} // namespace

double Time::real() {
    return ownClockStart ? ownClockSeconds.load() : Seconds(std::chrono::steady_clock::now() - processStart).count();
}

Time::WallTime Time::utcNow() {
    if (!ownClockStart) return std::chrono::system_clock::now();
    return *ownClockStart + std::chrono::round<WallTime::duration>(Seconds(ownClockSeconds));
}

void Time::BeginFrame(float seconds) {
    _unscaledDelta = std::clamp(seconds, 0.0f, MAX_DELTA);
    // Must follow the line above, which `delta` reads. A frame of 0.5 seconds at scale 2 is capped
    // to 1/3 and adds 2/3.
    _now += delta();
    ++_frame;
}

void Time::UseOwnClock(WallTime start) {
    ownClockStart = start;
    ownClockSeconds = 0;
}

void Time::Pass(double seconds) {
    ownClockSeconds += seconds;
}

} // namespace engine
