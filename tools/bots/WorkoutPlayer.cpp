/*
 * Turns the moves of a player into text commands for `playtest::Driver` and reads its Json
 * answers. `Do` throws when a command is refused and takes the clock from the answer, while
 * `TryTap` only tells whether the tap was taken. Steps that can be interrupted go through
 * `DeclineUntil`, which turns offers down and looks again until its condition holds. Power, theme
 * and the state of the race are read straight from the game.
 */
#include "bots/WorkoutPlayer.h"

#include "core/race/RaceManager.h"
#include "core/race/runners/PlayerRaceBase.h"
#include "core/state/GameManager.h"
#include "core/state/SavedProgress.h"
#include "core/tables/GameDataManager.h"
#include "playtest/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace bots {

using namespace pumvale;

namespace {

constexpr double PATIENCE = 60;
constexpr double GLANCE = 0.1;

/// The button with which each interruption is got rid of, without an advert.
constexpr std::string_view REFUSALS[] = {
    "CONSENT/btnDecline",
    "ADVERT/btnClose",
    "RATE_US/btnClose",
    "MONEY_POPUP/btnNoAd",
    "PROPERTY_POPUP/btnNoAd",
    "DOPING_POPUP/btnNoAd",
    "POWER_WARNING_POPUP/btnConfirm",
    "PROPERTY_POPUP/btnFree",
};

// "ADVERT/btnClose" gives "ADVERT", and a path without a slash comes back whole. The result points
// into the argument.
std::string_view WindowOf(std::string_view path) {
    return path.substr(0, path.find('/'));
}

} // namespace

int WorkoutPlayer::power() {
    return PlayerRaceBase::inst()->power();
}

int WorkoutPlayer::rivalPower() {
    return GameDataManager::Inst().GetRaceLevelData().aiPower;
}

engine::Json WorkoutPlayer::Do(const std::string& command) {
    engine::Json answer = _driver.Run(command);
    if (!answer["ok"].AsBool()) throw std::runtime_error(fmt::format("{}: {}", command, answer["error"].AsString()));
    // `_now` changes nowhere else, so a loop that watches the time has to send something through
    // `Do`.
    _now = answer["t"].AsNumber();
    return answer;
}

void WorkoutPlayer::Wait(double seconds) {
    Do(fmt::format("wait {}", seconds));
}

void WorkoutPlayer::Press(std::string_view path) {
    Do(fmt::format("press {}", path));
}

void WorkoutPlayer::Release() {
    Do("release");
}

void WorkoutPlayer::Tap(std::string_view path) {
    Do(fmt::format("tap {}", path));
}

bool WorkoutPlayer::TryTap(std::string_view path) {
    return _driver.Run(fmt::format("tap {}", path))["ok"].AsBool();
}

void WorkoutPlayer::Until(std::string_view window) {
    Do(fmt::format("until {}", window));
}

bool WorkoutPlayer::IsShown(std::string_view window) {
    const engine::Json answer = Do("windows");
    return std::ranges::count(answer["windows"].AsArray(), engine::Json(window)) > 0;
}

bool WorkoutPlayer::CanTouch(std::string_view path) {
    // `look` goes through `Do`, which throws on a refusal, so it is sent only for a window that is
    // up.
    if (!IsShown(WindowOf(path))) return false;
    const engine::Json look = Do(fmt::format("look {}", path));
    return look["visible"].AsBool() && look["touchable"].AsBool();
}

bool WorkoutPlayer::IsInterrupted() {
    return std::ranges::any_of(REFUSALS, [this](std::string_view button) { return IsShown(WindowOf(button)); });
}

// One pass goes through the whole list, since several windows can be up at once. PROPERTY_POPUP is
// listed with two buttons, and `CanTouch` picks out the one that can be used.
void WorkoutPlayer::Decline() {
    // A button that is still fading in, or lies under another window, refuses the tap; the next glance tries again.
    for (const std::string_view button : REFUSALS)
        if (CanTouch(button)) TryTap(button);
}

// `isDone` is asked only while nothing interrupts, and again at each glance. It may act as well as
// look: `TapWhenReady` passes the tap itself, which must not be repeated once it has been taken.
template <class Condition>
void WorkoutPlayer::DeclineUntil(std::string_view what, Condition isDone) {
    // The deadline is set once, so interruptions use up the same 60 seconds.
    for (const double deadline = _now + PATIENCE; IsInterrupted() || !isDone(); Wait(GLANCE)) {
        if (_now > deadline) throw std::runtime_error(fmt::format("waited in vain for {} with {}", what, Do("windows")["windows"].Dump()));
        Decline();
    }
}

void WorkoutPlayer::TapWhenReady(std::string_view path) {
    DeclineUntil(path, [&] { return TryTap(path); });
}

void WorkoutPlayer::StartUp() {
    BackToWorkout();
    Wait(0.5); // The controls slide in.
}

void WorkoutPlayer::BackToWorkout() {
    DeclineUntil("the workout", [this] { return CanTouch(TRAINING_AREA) && !IsShown("SETTLEMENT") && !IsShown("SETTLEMENT_POPUP"); });
}

void WorkoutPlayer::BuyDecoration(int row) {
    TapWhenReady("GAME/comFitness/btnRides");
    Wait(0.5);
    const std::string item = fmt::format("GAME/comRidesSelect/lstRides/{}", row);
    // This goes to the driver directly because a refusal only means trying again, where `Do` would
    // throw.
    DeclineUntil(item, [&] { return _driver.Run("scroll " + item)["ok"].AsBool(); });
    TapWhenReady(item + "/btnBuild");
    TapWhenReady("GAME/comRidesSelect/btnClose");
    Wait(0.5);
}

void WorkoutPlayer::EnterRace() {
    DeclineUntil("the start signal", [this] {
        // Once the race window is up the button is left alone, and the loop only waits for the
        // signal.
        if (!IsShown("RACE")) TryTap("GAME/comFitness/btnRace");
        return RaceManager::inst()->isRacing();
    });
}

double WorkoutPlayer::FinishRace(double tapInterval) {
    const double start = _now;
    for (double nextTap = start; RaceManager::inst()->isRacing(); Wait(1.0 / 60)) {
        if (_now - start > 2 * PATIENCE) throw std::runtime_error("the race does not end");
        if (_now < nextTap) continue;
        Tap("RACE/clickArea");
        // Adding to the planned time, not to `_now`, keeps a late tap from delaying the ones after
        // it: at 0.25 they are due at 0, 0.25 and 0.5 seconds after the start.
        nextTap += tapInterval;
    }
    // Taken before the wait for the settlement, which does not count as racing.
    const double length = _now - start;
    Until("SETTLEMENT");
    return length;
}

void WorkoutPlayer::LeaveSettlement() {
    // Compared before the tap, because the two cases have different buttons and delays.
    const bool isSeriesOver = SavedProgress::theme() != GameManager::inst()->gameTheme();
    Wait(isSeriesOver ? 2 : 1); // The button flies in.
    TapWhenReady(isSeriesOver ? "SETTLEMENT_POPUP/btnGo" : "SETTLEMENT/btnGetMoney");
    StartUp();
}

} // namespace bots
