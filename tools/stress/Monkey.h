#pragma once

#include "bots/gym/GymBot.h"
#include "engine/base/Math.h"
#include "stress/Dice.h"

#include <optional>
#include <set>
#include <string>

namespace stress {

/// A player with no idea: taps any button in reach, holds, drags, wanders about, presses Escape, leaves the game and comes back.
/// It throws when an error is logged, when the game ends, and when minutes of this do not lead back to the main screen.
class Monkey {
public:
    /// Starts the game, which may log as many errors as the trial expects of it.
    Monkey(playtest::Driver& driver, std::uint32_t seed, int errorsExpected = 0);

    void Act();
    /// Acts until it has touched the screen that many times more.
    void Play(int touches);
    /// Acts until the main screen takes touches.
    void GoHome();
    void Wait(float seconds);

    static double seconds();
    const std::set<std::string>& windowsSeen() const { return _windowsSeen; }

private:
    void Do(const std::string& command);
    void Touch(engine::Vec2 point, int frames);
    void TapButton();
    void Drag();
    void Wander();
    /// Plays properly for a while, which brings up the windows that chance alone would not.
    void Behave();
    void LeaveAndReturn();
    engine::Vec2 AnyPoint();
    void Check();

    playtest::Driver& _driver;
    Dice _dice;
    bots::GymPlayer _gymPlayer{_driver};
    std::optional<bots::GymBot> _gymBot;
    std::set<std::string> _windowsSeen;
    int _touches = 0;
    int _errorsExpected;
    double _lastAtHome = 0;
};

} // namespace stress
