#pragma once

#include "engine/base/Json.h"
#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace playtest {
class Driver;
}

namespace bots {

/// A player of the gym, who acts only by the joystick and by touching the screen, and never watches an advert.
class GymPlayer {
public:
    explicit GymPlayer(playtest::Driver& driver) : _driver(driver) {}

    /// Seconds played on this save, in all runs.
    static float playTime();
    static engine::Vec3 position();

    /// Answers the consent form and waits for the HUD.
    void StartUp();
    void Wait(float seconds);
    /// Tells whether it got there in time, and without a window coming up.
    bool WalkTo(engine::Vec3 place, float seconds = 60);
    /// Stands still there for a moment. One who stood there already steps off first, as pads and shelves notice only who comes.
    bool StepOnto(engine::Vec3 place, float seconds = 60);
    /// Does the sensible thing in the window that is up, if it is ready for that. Tells whether there is one.
    bool AnswerWindow();

    struct StaffLevel {
        int price = 0;
        /// Its path in the staff window.
        std::string button;
    };
    static std::optional<StaffLevel> CheapestStaffLevel();
    /// In the staff window it buys the levels that cost no more than this.
    int mostForStaffLevel = 0;

private:
    engine::Json Do(const std::string& command);
    bool TryTap(std::string_view path);
    void TrainStaff();

    playtest::Driver& _driver;
};

} // namespace bots
