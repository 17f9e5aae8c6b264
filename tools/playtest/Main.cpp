/*
 * Reads the options, builds the driver, stores the keys given by `--set` and then feeds the driver
 * commands, printing each answer as a line. A script stops at its first refused command, while
 * standard input goes on after one. The exit code tells success only if the commands ran to their
 * end or to `quit`.
 */
#include "app/launch/CommandLine.h"
#include "engine/app/Application.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/storage/Settings.h"
#include "playtest/Driver.h"
#include "playtest/Refusal.h"

#include <fstream>
#include <iostream>

namespace {

using namespace engine;

IVec2 ParseSize(std::string_view text) {
    constexpr int MAX_SIDE = 8192;
    const std::vector<std::string_view> sides = Split(text, 'x');
    const IVec2 size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    // A side that is no number has become 0 and falls outside 1 to 8192. The count is needed as
    // well: "540" alone has the same front and back, and would pass as 540 by 540.
    if (sides.size() != 2 || size != glm::clamp(size, 1, MAX_SIDE)) playtest::Refuse("--size {}: expected WxH", text);
    return size;
}

void Store(std::string_view assignment) {
    // The first equals sign divides the two, so the value may hold more of them.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) playtest::Refuse("--set {}: expected KEY=VALUE", assignment);
    const std::string_view key = assignment.substr(0, equals);
    const Json value = Json::Parse(assignment.substr(equals + 1), key);
    const DataReader data(value, key);
    // The form of the JSON picks the stored type: 3 is kept as an int, 1.5 as a float, and "abc"
    // with its quotes as a string. Whole numbers are tested first, or they could be taken for
    // floats.
    if (value.IsInteger()) return Settings::SetInt(key, ReadAs<int>(data));
    if (value.IsNumber()) return Settings::SetFloat(key, ReadAs<float>(data));
    Settings::SetString(key, data.String());
}

/// Returns whether it got to the end.
bool Obey(playtest::Driver& driver, std::istream& commands, bool stopWhenRefused) {
    // `hasQuit` is asked before the next read, so after `quit` the loop does not wait for another
    // line.
    for (std::string line; !driver.hasQuit() && std::getline(commands, line);) {
        // A `#` starts a comment anywhere in the line, even inside an argument.
        const std::string_view command = Trim(std::string_view(line).substr(0, line.find('#')));
        if (command.empty()) continue;
        const Json answer = driver.Run(command);
        // Flushed at once, so that a program at the other end of a pipe can read the answer before
        // it sends the next command.
        std::cout << answer.Dump() << '\n' << std::flush;
        // A failure of the game ends the run in both modes, even if the command itself was
        // answered with `ok`.
        if (Application::failure() || (stopWhenRefused && !answer["ok"].AsBool())) return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    playtest::Options options;
    std::string size = "540x960", script;
    std::vector<std::string> assignments;
    CLI::App commandLine("Plays Pumvale without a window: one command a line in, one line of JSON out.", "playtest");
    pumvale::AddLaunchOptions(commandLine, options.launch);
    commandLine.add_option("--seed", options.launch.seed, "The seed of the random source");
    commandLine.add_option("--size", size, "The screen in pixels")->type_name("WxH");
    commandLine.add_option("--locale", options.launch.locale, "The device's locale, as de_DE");
    commandLine.add_option("--set", assignments, "Stores a key before start-up; the value is JSON")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    commandLine.add_option("script", script, "A file of commands; standard input if left out")->check(CLI::ExistingFile);
    CLI11_PARSE(commandLine, argc, argv);

    // Stays false if anything below throws, and the process then reports failure.
    bool finished = false;
    Guarded("playtest", [&] {
        options.size = ParseSize(size);
        playtest::Driver driver(options);
        // The constructor above has prepared the launch and the first command will start the game,
        // so the keys must be stored between the two.
        for (const std::string& assignment : assignments) Store(assignment);
        std::ifstream file(script);
        finished = Obey(driver, script.empty() ? std::cin : file, !script.empty());
    });
    return finished ? EXIT_SUCCESS : EXIT_FAILURE;
}
