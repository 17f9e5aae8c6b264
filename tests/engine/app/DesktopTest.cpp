/*
 * Checks which folder is chosen for the game's data under different environments, and which
 * signals count as a request to quit. Both depend on state of the whole process: each folder case
 * therefore sets or unsets both variables before it asks, and the signal test arranges its
 * dispositions before it installs the handlers.
 */
#include "engine/app/Desktop.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <optional>

namespace engine {
namespace {

struct Environment {
    const char* name;
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    /// Under the user's home as the system knows it, when empty.
    std::string expected;
};

class DataFolders : public testing::TestWithParam<Environment> {
protected:
    // No value removes the variable altogether, which is not the same as setting it to nothing.
    static void Put(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
};

TEST_P(DataFolders, AreNeverRelativeToWhereTheGameStarted) {
    Put("XDG_DATA_HOME", GetParam().dataHome);
    Put("HOME", GetParam().home);
    // The system's user database gives the home folder for the cases in which HOME cannot be used.
    const std::string expected =
        GetParam().expected.empty() ? std::string(getpwuid(getuid())->pw_dir) + "/.local/share/pumvale" : GetParam().expected;

    EXPECT_EQ(desktop::DataFolder("pumvale"), expected);
}

INSTANTIATE_TEST_SUITE_P(Desktop, DataFolders,
                         testing::Values(Environment{"DataHome", "/data", "/home/a", "/data/pumvale"},
                                         Environment{"Home", std::nullopt, "/home/a", "/home/a/.local/share/pumvale"},
                                         Environment{"RelativeDataHome", "data", "/home/a", "/home/a/.local/share/pumvale"},
                                         Environment{"NoHome", std::nullopt, std::nullopt, ""}, Environment{"RelativeHome", "", ".", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuitSignals, LeaveIgnoredWhatWasIgnoredAtTheStart) {
    // This must come before the handlers are installed, for they look at what was ignored until
    // then.
    std::signal(SIGHUP, SIG_IGN);
    desktop::CatchQuitSignals();

    // The ignored signal goes first, because the request left by SIGTERM would hide a wrong
    // reaction to it.
    std::raise(SIGHUP);
    EXPECT_FALSE(desktop::quitRequested());
    std::raise(SIGTERM);
    EXPECT_TRUE(desktop::quitRequested());
}

} // namespace
} // namespace engine
