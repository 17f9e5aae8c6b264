/*
 * Keeps all timers in one list, which Update advances. Removing one only empties its callback, and
 * the next Update erases it, so indexes hold while callbacks run.
 */
#include "engine/ui/Timers.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <vector>

namespace engine::ui {

namespace {

/// Sixty frames of a sixtieth of a second must count as one second, however they round.
constexpr float TOLERANCE = 1e-4f;

struct Timer {
    Action callback; ///< Empty once it has been removed.
    float interval;
    bool repeats;
    double elapsed = 0;
};

std::vector<Timer> timers;

void Add(Timer timer) {
    Timers::Remove(timer.callback);
    timers.push_back(std::move(timer));
}

} // namespace

void Timers::After(float seconds, Action callback) {
    Add({std::move(callback), seconds, false});
}

void Timers::Every(float seconds, Action callback) {
    Add({std::move(callback), seconds, true});
}

void Timers::Remove(const Action& callback) {
    if (const auto found = std::ranges::find(timers, callback, &Timer::callback); found != timers.end()) found->callback = nullptr;
}

bool Timers::Has(const Action& callback) {
    // The check for an empty callback matters, as it would match a removed timer.
    return callback && std::ranges::find(timers, callback, &Timer::callback) != timers.end();
}

int Timers::liveCount() {
    return static_cast<int>(std::ranges::count_if(timers, [](const Timer& timer) { return static_cast<bool>(timer.callback); }));
}

void Timers::Update(float seconds) {
    std::erase_if(timers, [](const Timer& timer) { return !timer.callback; });
    // The count is taken beforehand, so timers added by a callback wait for the next Update; the
    // second bound covers a callback that clears the list.
    for (std::size_t i = 0, count = timers.size(); i < count && i < timers.size(); ++i) {
        Timer& timer = timers[i];
        timer.elapsed += seconds;
        if (timer.elapsed < timer.interval - TOLERANCE) continue;

        // Carries over at most one interval: 3.5 seconds on an interval of 1 leave 1 and not 2.5.
        timer.elapsed = std::min<double>(timer.elapsed - timer.interval, timer.interval);
        // Copied out, since the callback may reallocate the list or remove its own timer.
        const Action callback = timer.repeats ? timer.callback : std::exchange(timer.callback, nullptr);
        Guarded("a UI timer", callback);
    }
}

void Timers::Clear() {
    timers.clear();
}

} // namespace engine::ui
