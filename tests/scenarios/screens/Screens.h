/*
 * Gives the screen tests a common start and short readers for widgets, levels and money. Start
 * writes the settings before it waits for the game's window, then leaves a second for the HUD to
 * slide in. The readers look up the path on each call, so they show the state after the latest Do.
 */
#pragma once

#include "core/state/GameManager.h"
#include "engine/storage/Settings.h"
#include "foundation/ui/Toolkit.h"
#include "playtest/Widgets.h"
#include "scenarios/Scenario.h"

namespace pumvale {

/// The workout from the moment its HUD has slid in, with short ways to read the screen.
class Screens : public test::Scenario {
protected:
    using Save = std::initializer_list<std::pair<std::string_view, engine::Settings::Value>>;
    using Scenario::Scenario;

    /// The value of "button_lv" for these zero-based levels.
    static std::string Levels(int money, int hand, int foot) { return fmt::format(R"({{"Items":[{},{},{}]}})", money, hand, foot); }
    static int Saved(std::string_view key) { return engine::Settings::GetInt(key); }

    void Start(Save save = {}) {
        for (const auto& [key, value] : Save{{"consent_answer", 1}, {"first_rate_us", 1}}) engine::Settings::Set(key, value);
        // Written after the defaults, so a test can override either of them.
        for (const auto& [key, value] : save) engine::Settings::Set(key, value);
        Do("until GAME");
        Do("wait 1");
    }

    template <class T = ui::Widget>
    static T& At(std::string_view path) {
        // A cast to a reference throws std::bad_cast for a widget of another class, so no null
        // gets through.
        return dynamic_cast<T&>(playtest::WidgetAt(path));
    }

    static bool Sees(std::string_view path) { return At(path).isOnScreen(); }
    static std::string Text(std::string_view path) { return At(path).text(); }
    static int Page(std::string_view path, std::string_view controller) { return At<ui::Panel>(path).GetController(controller)->page(); }
    static float Fatigue() { return At<ui::ProgressBar>("GAME/comFitness/prgFitness").value(); }

    // Counts from 1, unlike Levels: Levels(0, 5, 0) gives 6 for Hand.
    static int Level(BtnType type) {
        int level = 0;
        GameManager::inst()->GetBtnLv(type, level);
        return level;
    }

    // Lets the game run on and returns the net change, which is negative if money was spent.
    int EarnedIn(float seconds) {
        const int before = Money();
        Do("wait {}", seconds);
        return Money() - before;
    }
};

} // namespace pumvale
