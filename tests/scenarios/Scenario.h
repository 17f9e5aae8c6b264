#pragma once

#include "playtest/Driver.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace test {

/// The real game under the playtest driver. What a test stores before its first command is the save that the game starts from.
class Scenario : public testing::Test {
protected:
    explicit Scenario(playtest::Options options = {}) : driver(std::move(options)) {}

    /// A refused command ends the test.
    template <class... Args>
    engine::Json Do(fmt::format_string<Args...> command, Args&&... args) {
        return Checked(fmt::format(command, std::forward<Args>(args)...));
    }

    bool IsShown(std::string_view window);
    int Money();

    /// Quits, and plays a script on the same save in a new process. Returns each command's answer; all must be carried out.
    std::vector<engine::Json> Restart(std::string_view script);
    /// Ends the game as a kill would, between two frames and with no step of the quit: the save holds only what has been written by
    /// then. Its files are taken as they are, and the restarts that follow play on them; the game itself takes no more commands.
    void Kill();

    playtest::Driver driver;

private:
    engine::Json Checked(const std::string& command);

    /// Once the game is killed, what it left.
    std::optional<engine::TempFolder> _killed;
};

struct PlaytestRun {
    int status = 0;
    std::vector<engine::Json> answers;
    std::string log;
};

/// Runs the playtest program on a script, with these arguments.
PlaytestRun RunPlaytest(std::vector<std::string> arguments, std::string_view script);

} // namespace test
