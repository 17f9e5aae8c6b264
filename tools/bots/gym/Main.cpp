#include "app/launch/CommandLine.h"
#include "bots/gym/GymBot.h"
#include "bots/gym/GymWatch.h"
#include "core/state/GameManager.h"
#include "engine/base/Log.h"
#include "foundation/extend/Collections.h"
#include "management/guide/GuideManager.h"
#include "playtest/Driver.h"
#include "playtest/Refusal.h"

namespace {

using bots::GymPlayer;

constexpr float TUTORIAL_MINUTES = 20;
constexpr float WHOLE_GYM_MINUTES = 180;

struct Goal {
    bool isTutorialOnly = false;
    float stopAfterMinutes = WHOLE_GYM_MINUTES + 1;
};

float Minutes() {
    return GymPlayer::playTime() / 60;
}

void Report(std::string_view what) {
    fmt::print("{:6.1f} min  {:7} money  {}\n", Minutes(), pumvale::GameManager::inst()->money(), what);
    std::fflush(stdout);
}

/// Throws when the game breaks a rule or is too slow.
void Play(playtest::Driver& driver, const Goal& goal) {
    GymPlayer player(driver);
    player.StartUp();
    const bots::GymWatch watch;
    bots::GymBot bot(player);
    const auto isTaught = [] { return pumvale::GuideManager::inst()->HasAllGuideFinished(); };

    std::vector<int> reported = bot.UnlockedSlots();
    while (!(goal.isTutorialOnly ? isTaught() : bot.isEverythingOpen()) && Minutes() < goal.stopAfterMinutes) {
        const bool wasTaught = isTaught();
        bot.Act();
        for (const int slot : bot.UnlockedSlots())
            if (pumvale::QuonListExtend::AddSole(reported, slot)) Report(fmt::format("unlocked {}", slot));
        if (!wasTaught && isTaught()) Report("finished the tutorial");

        if (!watch.fault().empty()) playtest::Refuse("after {:.1f} minutes {}", Minutes(), watch.fault());
        if (Minutes() > (isTaught() ? WHOLE_GYM_MINUTES : TUTORIAL_MINUTES)) playtest::Refuse("not done after {:.0f} minutes", Minutes());
    }
    while (player.AnswerWindow()) continue;
    Report(fmt::format("stopped; the longest that a customer stood still was {:.0f} s", watch.longestWait()));
}

} // namespace

int main(int argc, char** argv) {
    playtest::Options options;
    Goal goal;
    std::string picture;
    CLI::App commandLine("Plays the gym by joystick and touches until everything is open, and checks its rules on the way.", "gym_bot");
    pumvale::AddLaunchOptions(commandLine, options.launch);
    commandLine.add_option("--seed", options.launch.seed, "The seed of the random source");
    commandLine.add_flag("--tutorial-only", goal.isTutorialOnly, "Stops when the tutorial is over");
    commandLine.add_option("--stop-after", goal.stopAfterMinutes, "Stops when the save has been played for this long")
        ->type_name("MINUTES");
    commandLine.add_option("--shot", picture, "Draws the last frame to this PNG");
    CLI11_PARSE(commandLine, argc, argv);
    options.launch.gym = true;

    bool passed = false;
    engine::Guarded("gym_bot", [&] {
        playtest::Driver driver(options);
        passed = engine::Guarded("gym_bot", [&] { Play(driver, goal); });
        if (!picture.empty()) driver.Run("shot " + picture);
    });
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
