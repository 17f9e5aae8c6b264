#pragma once

#include "engine/base/Json.h"

#include <string>
#include <string_view>

namespace playtest {
class Driver;
}

namespace bots {

/// A player of the workout, who acts only by touching the screen. A touch that would not reach its widget throws.
class WorkoutPlayer {
public:
    static constexpr std::string_view TRAINING_AREA = "GAME/clickArea";
    static constexpr std::string_view MONEY_BUTTON = "GAME/comFitness/btnMoneyLv";
    static constexpr std::string_view HAND_BUTTON = "GAME/comFitness/btnMuscleLv1";
    static constexpr std::string_view FOOT_BUTTON = "GAME/comFitness/btnMuscleLv2";
    static constexpr double TAP_INTERVAL = 0.25;

    explicit WorkoutPlayer(playtest::Driver& driver) : _driver(driver) {}

    /// Seconds since the start.
    double now() const { return _now; }
    static int power();
    static int rivalPower();

    void Wait(double seconds);
    void Press(std::string_view path);
    void Release();
    void Tap(std::string_view path);
    /// Waits for the widget to take touches, saying no to whatever comes up meanwhile, and taps it.
    void TapWhenReady(std::string_view path);
    void Until(std::string_view window);
    bool IsShown(std::string_view window);

    /// Answers the consent form and waits for the HUD.
    void StartUp();
    /// Whether an offer, an advert or a question is in the way.
    bool IsInterrupted();
    /// Turns all of those down, until the training area can be held.
    void BackToWorkout();
    void BuyDecoration(int row);
    /// Presses the race button, whatever the rival's power, and waits for the start signal.
    void EnterRace();
    /// Taps at that interval, four times a second unless told otherwise, to the finish line, and waits for the settlement. Returns
    /// the seconds that it tapped.
    double FinishRace(double tapInterval = TAP_INTERVAL);
    /// Takes the plain reward or, after the last rival, goes on to the next theme.
    void LeaveSettlement();

private:
    engine::Json Do(const std::string& command);
    bool TryTap(std::string_view path);
    bool CanTouch(std::string_view path);
    void Decline();
    template <class Condition>
    void DeclineUntil(std::string_view what, Condition isDone);

    playtest::Driver& _driver;
    double _now = 0;
};

} // namespace bots
