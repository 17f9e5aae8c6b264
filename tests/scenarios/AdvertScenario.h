#pragma once

#include "bots/WorkoutPlayer.h"
#include "core/race/RaceManager.h"
#include "engine/app/Application.h"
#include "engine/storage/Settings.h"
#include "scenarios/Scenario.h"
#include "support/ServiceFiles.h"

#include <gmock/gmock.h>

namespace pumvale {

/// The workout of a player who has come far enough to be shown adverts, and the moves that the advert scenarios share.
class AdvertScenario : public test::Scenario {
protected:
    static constexpr int START_LEVEL = 10;

    /// Plays up to the HUD, and on until the first videos have loaded. `setup` is the text of `services.json`.
    void Enter(std::string_view setup = "{}") {
        files.WriteSetup(setup);
        engine::Settings::Set("consent_answer", 1);
        engine::Settings::Set("button_lv", fmt::format(R"({{"Items":[{0},{0},{0}]}})", START_LEVEL));
        engine::Settings::Set("first_rate_us", 1);
        engine::Settings::Set("gym_level", 2);
        Do("until GAME");
        Do("wait 7");
    }

    double Now() { return Do("wait 0")["t"].AsNumber(); }
    engine::Json Pref(std::string_view key) { return Do("pref {}", key)["value"]; }
    int Page(const std::string& path, const char* controller = "ctrlState") { return Do("look {}", path)["pages"][controller].AsInteger(); }
    std::string Text(const std::string& path) { return Do("look {}", path)["text"].AsString(); }

    /// The number in a text such as "+3" or "Lv 12".
    int NumberIn(const std::string& path) {
        const std::string text = Text(path);
        return std::stoi(text.substr(text.find_first_of("0123456789")));
    }

    int TotalLevels() {
        int sum = 0;
        for (const char* button : {"btnMoneyLv", "btnMuscleLv1", "btnMuscleLv2"})
            sum += NumberIn(fmt::format("GAME/comFitness/{}/txtLv", button));
        return sum;
    }

    /// Taps the button, sits through that much of its video and closes it.
    void Watch(const std::string& button, float seconds = 5) {
        Do("tap {}", button);
        ASSERT_TRUE(IsShown("ADVERT")) << button;
        Do("wait {}", seconds);
        Do("tap ADVERT/btnClose");
    }

    /// What holding the screen for that long earns, from a rested start.
    int Train(float seconds) {
        const int before = Money();
        Do("press GAME/clickArea");
        Do("wait {}", seconds);
        Do("release");
        Do("wait 1");
        return Money() - before;
    }

    /// Taps ten times a second all the way through the race that is starting, and waits a second on the settlement.
    void RunRace() {
        bots::WorkoutPlayer player(driver);
        player.Wait(0); // A new player has yet to read the clock.
        // The countdown takes no taps, and the race may already be over.
        for (const double entered = player.now(); !RaceManager::inst()->isRacing() && !IsShown("SETTLEMENT"); player.Wait(0.1))
            ASSERT_LT(player.now() - entered, 60) << "the race does not start";
        player.FinishRace(0.1);
        Do("wait 1");
    }

    /// The offer that is open, if any.
    std::string OpenOffer() {
        for (const char* offer : {"MONEY_POPUP", "PROPERTY_POPUP", "DOPING_POPUP"})
            if (IsShown(offer)) return offer;
        return {};
    }

    test::ServiceFiles files{engine::Application::dataFolder};
};

} // namespace pumvale
