#include "bots/BotOptions.h"
#include "bots/pace/PaceBot.h"
#include "core/state/ThemeType.h"
#include "engine/base/Log.h"
#include "playtest/Driver.h"

#include <algorithm>
#include <filesystem>

namespace {

/// Plays through every theme and back into the first. Fails if the pace is off, or if the game logs an error.
bool Play(const playtest::Options& options) {
    playtest::Driver driver(options);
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
    return problems.empty();
}

} // namespace

int main(int argc, char** argv) try {
    playtest::Options options;
    CLI::App commandLine("Plays both themes of the workout by touch as a steady player would, and fails if their pace breaks a rule. "
                         "It leaves its save in the data folder, one race into the first theme again.",
                         "pace_bot");
    bots::AddBotOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);
    // Its rules measure each theme from the start, so it plays a new game only.
    if (!options.launch.dataFolder.empty() && std::filesystem::exists(options.launch.saveFile())) {
        fmt::print("FAILED {} holds a save already: the bot plays from a new game\n", options.launch.dataFolder.string());
        return 1;
    }
    return Play(options) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print("FAILED {}\n", error.what());
    return 1;
}
