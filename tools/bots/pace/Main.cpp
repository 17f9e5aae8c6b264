#include "bots/pace/PaceBot.h"
#include "core/state/ThemeType.h"
#include "engine/base/Log.h"
#include "playtest/Driver.h"

#include <algorithm>

// Plays through every theme and back into the first. Fails if the pace is off, or if the game logs an error.
int main() try {
    playtest::Driver driver({});
    bots::PaceBot bot(driver);

    std::vector<std::string> problems;
    for (int theme = 1; theme <= pumvale::THEME_COUNT; ++theme) {
        const bots::PaceRecord record = bot.PlayTheme();
        fmt::print("{}\n\n", record.Summary());
        std::ranges::move(record.BrokenRules(), std::back_inserter(problems));
    }
    const bots::PaceRecord again = bot.PlayTheme(1);
    if (again.theme != 1 || !again.races.front().isWin) problems.emplace_back("the first theme cannot be played again");
    if (engine::Log::errorCount() > 0) problems.emplace_back("the game logged errors");

    for (const std::string& problem : problems) fmt::print("FAILED {}\n", problem);
    return problems.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print("FAILED {}\n", error.what());
    return 1;
}
