/*
 * Plays at random through the driver: taps, drags, waits, trips to the background and some
 * sensible play. `Act` rolls for one of these and then calls `Check`, which refuses when an error
 * was logged or the main screen has been out of reach for too long. The random choices come from
 * the one `Dice`, so adding, dropping or reordering a draw changes all the play that follows for a
 * seed.
 */
#include "stress/Monkey.h"

#include "app/launch/Launch.h"
#include "bots/WorkoutPlayer.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "playtest/Driver.h"
#include "playtest/Finger.h"
#include "playtest/Refusal.h"
#include "playtest/Widgets.h"
#include "stress/Trials.h"

namespace stress {
namespace {

using namespace engine;
using playtest::Refuse;
using pumvale::Launch;

/// Far longer than a race with its settlement and the adverts after it.
constexpr double LONGEST_TIME_AWAY = 600;
constexpr float LONGEST_WALK = 8;
constexpr std::string_view TRAINING_AREA = bots::WorkoutPlayer::TRAINING_AREA;

// Asks what a touch at the centre would hit. A widget covered there by another is out of reach,
// while a hit on one of its own children counts.
bool IsInReach(const ui::Widget& widget) {
    const ui::Widget* hit = ui::Stage::HitTest(widget.globalRect().center());
    return hit && hit->IsInside(widget);
}

void CollectButtons(const ui::Widget& widget, std::vector<Vec2>& centres) {
    // A hidden widget ends the descent, so its children are left out as well.
    if (!widget.isShown()) return;
    if (!widget.onClick.empty() && IsInReach(widget)) centres.push_back(widget.globalRect().center());
    if (const auto* panel = dynamic_cast<const ui::Panel*>(&widget))
        for (const ui::Widget* child : panel->children()) CollectButtons(*child, centres);
}

bool IsAtHome() {
    if (!playtest::WindowTakesTouches(Launch::isGym() ? "GYM_HUD" : "GAME")) return false;
    const ui::Widget* control = Launch::isGym() ? ui::Stage::root().GetChild("joystick") : &playtest::WidgetAt(TRAINING_AREA);
    return control && IsInReach(*control);
}

} // namespace

Monkey::Monkey(playtest::Driver& driver, std::uint32_t seed, int errorsExpected)
    : _driver(driver), _dice(seed), _errorsExpected(errorsExpected) {
    Do("wait 0");
}

// Game time, counted in frames, so a slow machine does not change it.
double Monkey::seconds() {
    return static_cast<double>(playtest::framesRun()) / playtest::FRAMES_PER_SECOND;
}

void Monkey::Act() {
    // Rolls of 90 and 91 wander in the gym. In the workout they fall through to the next test, so
    // there 90 to 93 behave. Away from the main screen that test fails and they only wait.
    const int roll = _dice.Below(100);
    if (roll < 40)
        TapButton();
    else if (roll < 65)
        Touch(AnyPoint(), _dice.OneIn(8) ? _dice.Below(180) : _dice.Below(3));
    else if (roll < 80)
        Drag();
    else if (roll < 85)
        Do("escape");
    else if (roll < 90)
        LeaveAndReturn();
    else if (roll < 92 && Launch::isGym())
        Wander();
    else if (roll < 94 && IsAtHome())
        Behave();
    else
        Wait(_dice.Fraction());
    Check();
}

// Counts touches, not acts. A wait adds none and a repeated tap several, so it may end a little
// above the number asked for.
void Monkey::Play(int touches) {
    for (const int end = _touches + touches; _touches < end;) Act();
}

// Cannot go on for ever: `Check`, called by each act, refuses after `LONGEST_TIME_AWAY`.
void Monkey::GoHome() {
    while (!IsAtHome()) Act();
}

void Monkey::Wait(float seconds) {
    Do(fmt::format("wait {}", seconds));
}

// For commands that must succeed. Where a refusal is acceptable, as in `Wander`, the driver is
// called directly.
void Monkey::Do(const std::string& command) {
    const Json answer = _driver.Run(command);
    if (!answer["ok"].AsBool()) Refuse("{}: {}", command, answer["error"].AsString());
}

void Monkey::Touch(Vec2 point, int frames) {
    ++_touches;
    playtest::TouchAt(point);
    playtest::RunFrames(frames);
    // Now and then the game is paused and resumed while the finger is still down.
    if (_dice.OneIn(30)) LeaveAndReturn();
    playtest::Lift();
}

void Monkey::TapButton() {
    std::vector<Vec2> centres;
    CollectButtons(ui::Stage::root(), centres);
    CollectButtons(ui::Stage::overlay(), centres);
    const Vec2 point = centres.empty() ? AnyPoint() : _dice.Pick(centres);
    // Taps again with a chance of one in four each time. The point is not looked up anew, so a
    // later tap may hit whatever the first one opened.
    do Touch(point, 0);
    while (_dice.OneIn(4));
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint(), to = AnyPoint();
    const int steps = 1 + _dice.Below(10);
    // Stops one step short of the end, which `Touch` then supplies: four steps go to 0, 0.25, 0.5
    // and 0.75 of the way.
    for (int step = 0; step < steps; ++step) playtest::TouchAt(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Touch(to, _dice.Below(20));
}

void Monkey::Wander() {
    // Whatever reacts to the player has a collider. The walk is refused when a window is up or comes up, which is as good.
    const std::vector<Collider*> places = Scene::FindComponents<Collider>();
    // `Pick` takes a remainder by the size, so it must not get an empty list.
    if (places.empty()) return;
    const Vec3 place = _dice.Pick(places)->transform().position();
    if (_driver.Run(fmt::format("walk {} {} {}", place.x, place.z, LONGEST_WALK))["ok"].AsBool()) Wait(2 * _dice.Fraction());
}

void Monkey::Behave() {
    if (!Launch::isGym()) {
        // An offer comes only when no advert has been seen for a minute.
        const int seconds = _dice.OneIn(8) ? 70 : 2;
        return Touch(playtest::WidgetAt(TRAINING_AREA).globalRect().center(), seconds * playtest::FRAMES_PER_SECOND);
    }
    if (!_gymBot) _gymBot.emplace(_gymPlayer);
    // Looks again before each act, as the one before may have opened a window.
    for (int left = _dice.Below(6); left > 0 && IsAtHome(); --left) _gymBot->Act();
}

void Monkey::LeaveAndReturn() {
    Do("pause");
    playtest::RunFrames(_dice.Below(120));
    Do("resume");
}

Vec2 Monkey::AnyPoint() {
    // The braces make the two draws happen from left to right. As arguments in parentheses their
    // order would be up to the compiler, and a seed could play differently.
    return Vec2{_dice.Fraction(), _dice.Fraction()} * Vec2(Screen::size());
}

void Monkey::Check() {
    Trials::ShowLife();
    for (const std::string& window : playtest::ShownWindows()) _windowsSeen.insert(window);
    // Noted before the test below, so time away counts from the last check that found the main
    // screen.
    if (IsAtHome()) _lastAtHome = seconds();
    const bool isStuck = seconds() - _lastAtHome > LONGEST_TIME_AWAY;
    if (isStuck || Log::errorCount() > _errorsExpected)
        Refuse("{} after {} touches and {:.0f} s, with {}", isStuck ? "no way back to the main screen" : "an error was logged", _touches,
               seconds(), ToJson(playtest::ShownWindows()).Dump());
}

} // namespace stress
