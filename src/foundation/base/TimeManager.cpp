#include "foundation/base/TimeManager.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace pumvale {
namespace {

constexpr float NEXT_FRAME_DELAY = 0.001f;
/// Frames that add up to an interval must reach it, however their lengths round: sixty of a sixtieth of a second are a second.
constexpr float TOLERANCE = 1e-4f;

/// One scheduled callback.
struct TimerStruct {
    std::uint32_t timerId;
    float timerDelay;
    engine::Action callBack;
    /// Runs left; 0 or less is endless.
    int repeatCount;
    std::optional<engine::Handle> target;
    /// Until the next run.
    float curTime = timerDelay;

    bool alive() const { return callBack && (!target || target->alive()); }
};

std::vector<TimerStruct> timers;
float playingTime = 0;
std::uint32_t lastId = 0;

/// Counts the frame off a timer, and tells whether the timer is over.
bool Advance(TimerStruct& timer, float deltaTime, std::vector<TimerStruct>& due) {
    if (!timer.alive()) return true;
    timer.curTime -= deltaTime;
    if (timer.curTime > TOLERANCE) return false;

    due.push_back(timer);
    timer.curTime = std::max(timer.curTime + timer.timerDelay, 0.0f);
    return timer.repeatCount > 0 && --timer.repeatCount == 0;
}

} // namespace

std::uint32_t TimeManager::Add(float interval, engine::Action callBack, int repeatCount, const engine::Object* target) {
    const auto owner = target ? std::optional(target->handle()) : std::nullopt;
    timers.push_back({++lastId, interval, std::move(callBack), repeatCount, owner});
    return lastId;
}

std::uint32_t TimeManager::Add(float delaySecond, engine::Action callBack, bool isLoop, const engine::Object* target) {
    return Add(delaySecond, std::move(callBack), isLoop ? 0 : 1, target);
}

std::uint32_t TimeManager::CallLater(engine::Action callback, const engine::Object* target) {
    return Add(NEXT_FRAME_DELAY, std::move(callback), 1, target);
}

int TimeManager::Remove(const engine::Action& callback, bool removeAll) {
    const auto matches = [&](const TimerStruct& timer) { return timer.callBack == callback; };
    if (removeAll) return static_cast<int>(std::erase_if(timers, matches));

    const auto count = static_cast<int>(std::ranges::count_if(timers, matches));
    if (count > 0) Remove(std::find_if(timers.rbegin(), timers.rend(), matches)->timerId);
    return count;
}

void TimeManager::Remove(std::uint32_t timerId) {
    std::erase_if(timers, [timerId](const TimerStruct& timer) { return timer.timerId == timerId; });
}

void TimeManager::Remove(const engine::Object* target) {
    if (target) std::erase_if(timers, [target](const TimerStruct& timer) { return timer.target == target->handle(); });
}

void TimeManager::ClearInvoke() {
    timers.clear();
}

void TimeManager::Update(float deltaTime) {
    if (deltaTime == 0) return;
    playingTime += deltaTime;

    // The callbacks run after the sweep, so that they may add and remove timers freely.
    std::vector<TimerStruct> due;
    for (auto timer = timers.begin(); timer != timers.end();) timer = Advance(*timer, deltaTime, due) ? timers.erase(timer) : timer + 1;
    for (const TimerStruct& timer : due)
        if (timer.alive() && !engine::Guarded("A timer", timer.callBack)) Remove(timer.callBack, true);
}

float TimeManager::GetPlayingTime() {
    return playingTime;
}

int TimeManager::liveCount() {
    return static_cast<int>(timers.size());
}

} // namespace pumvale
