/*
 * Plays the gym with a bot, either once in this process or once for each of several seeds in
 * forked processes, and turns the outcome into the exit code. Play starts the game, then lets the
 * bot act step by step, and after each step reports news and refuses to go on if the watch has a
 * fault or time has run out. PlaySeeds runs the same Play in its children, which hand back their
 * results by exit status and by files in a temporary folder.
 */
#include "bots/BotOptions.h"
#include "bots/gym/GymBot.h"
#include "bots/gym/GymOptions.h"
#include "bots/gym/GymWatch.h"
#include "core/state/GameManager.h"
#include "engine/base/Log.h"
#include "engine/storage/TempFolder.h"
#include "foundation/extend/Collections.h"
#include "management/customers/Customer.h"
#include "management/customers/CustomerManager.h"
#include "management/facilities/FitnessFacilities.h"
#include "management/guide/GuideManager.h"
#include "management/gym/GymManager.h"
#include "playtest/Driver.h"
#include "playtest/Refusal.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <optional>

namespace {

using bots::GymPlayer;

// Both limits are compared with the time played on the save, so minutes from earlier runs count as
// well.
constexpr float TUTORIAL_MINUTES = 20;
constexpr float WHOLE_GYM_MINUTES = 180;

float Minutes() {
    return GymPlayer::playTime() / 60;
}

struct Goal {
    bool isTutorialOnly = false;
    /// Without it the bot stops once everything is open.
    std::optional<float> stopAfterMinutes;
    /// How often it tells how busy the gym is; never when 0.
    float censusMinutes = 0;

    // With a time set, an open gym does not end the run, but a finished tutorial still does if
    // only that was asked for: with 10 minutes and the tutorial over at 7, it stops at 7.
    bool isReached(bool isTaught, bool isEverythingOpen) const {
        if (stopAfterMinutes) return Minutes() >= *stopAfterMinutes || (isTutorialOnly && isTaught);
        return isTutorialOnly ? isTaught : isEverythingOpen;
    }
};

void Report(std::string_view what) {
    fmt::print("{:6.1f} min  {:7} money  {}\n", Minutes(), pumvale::GameManager::inst()->money(), what);
    // Flushed line by line, so that progress shows at once even when the output goes to a file or
    // a pipe.
    std::fflush(stdout);
}

/// What the machines are doing, and where the customers are.
std::string Census() {
    using namespace pumvale;
    int training = 0, booked = 0, dirty = 0, broken = 0;
    for (const FitnessFacilities* machine : GymManager::inst()->GetAllRides()) {
        // Only built machines that cannot be used now are sorted; free ones appear in no count.
        if (!machine->isActive() || machine->canUse()) continue;
        const RidesInst& record = GameManager::inst()->FetchRidesInst(machine->idx());
        broken += record.bad;
        // Broken wins over dirty, so each machine falls into just one of the three counts.
        dirty += record.dirty && !record.bad;
        // This still includes the machines that someone trains on. The customers' loop counts
        // those, and they are taken off at the end: 7 booked with 4 training are told as 4
        // training and 3 booked.
        booked += !record.dirty && !record.bad;
    }
    int inside = 0, waiting = 0, leaving = 0;
    for (const Customer* customer : CustomerManager::inst()->lstAllCustomers()) {
        // Checked in at its machine's desk, on the way to the machine or on it.
        const Facilities* machine = customer->curFitnessFacilities();
        training += machine && customer->facilitiesDesired() == machine && customer->hasTicketChecked();
        // Leaving, inside and waiting exclude one another, so the three add up to the number of
        // customers.
        leaving += customer->isLeaving();
        inside += !customer->isLeaving() && customer->hasJoinGym();
        waiting += !customer->isLeaving() && !customer->hasJoinGym();
    }
    return fmt::format("machines {:2} training, {:2} booked, {:2} dirty, {:2} broken; customers {:2} inside, {:2} waiting, {:2} leaving",
                       training, booked - training, dirty, broken, inside, waiting, leaving);
}

/// Throws when the game breaks a rule or is too slow. Tells the longest that a customer stood still.
float Play(playtest::Driver& driver, const Goal& goal) {
    GymPlayer player(driver);
    player.StartUp();
    // Made after StartUp, so the frames up to the HUD are not checked.
    const bots::GymWatch watch;
    bots::GymBot bot(player);
    const auto isTaught = [] { return pumvale::GuideManager::inst()->HasAllGuideFinished(); };

    // Slots that are open already count as reported, so a continued save announces only what opens
    // in this run.
    std::vector<int> reported = bot.UnlockedSlots();
    float nextCensus = Minutes();
    while (!goal.isReached(isTaught(), bot.isEverythingOpen())) {
        if (goal.censusMinutes > 0 && Minutes() >= nextCensus) {
            Report(Census());
            // Steps from the planned time and not from now, so delays do not add up: every 5
            // minutes from 2 means 7 and 12, even if the first of these comes at 7.4.
            nextCensus += goal.censusMinutes;
        }
        // Read before the step, so that the end of the tutorial is told once, after the step in
        // which it happens.
        const bool wasTaught = isTaught();
        bot.Act();
        for (const int slot : bot.UnlockedSlots())
            if (pumvale::QuonListExtend::AddSole(reported, slot)) Report(fmt::format("unlocked {}", slot));
        if (!wasTaught && isTaught()) Report("finished the tutorial");

        // A fault stays stored, so one found in any frame during the step is still seen here.
        if (!watch.fault().empty()) playtest::Refuse("after {:.1f} minutes {}", Minutes(), watch.fault());
        // The limit is 20 minutes until the tutorial is over and 180 from then on. Once everything
        // is open there is none, so a longer time can be asked for.
        if (!bot.isEverythingOpen() && Minutes() > (isTaught() ? WHOLE_GYM_MINUTES : TUTORIAL_MINUTES))
            playtest::Refuse("not done after {:.0f} minutes", Minutes());
    }
    while (player.AnswerWindow()) continue;
    Report(fmt::format("stopped; the longest that a customer stood still was {:.0f} s, {}", watch.longestWait(), watch.longestWaiter()));
    return watch.longestWait();
}

/// The last line of a seed's output that tells how it ended.
std::string Ending(const std::filesystem::path& log) {
    std::ifstream file(log);
    // Stays the answer if the log cannot be opened or holds no line of either kind; otherwise the
    // last such line wins.
    std::string ending = "ended without a word", line;
    while (std::getline(file, line))
        if (line.find("stopped;") != std::string::npos || line.starts_with("error:")) ending = line;
    return ending;
}

/// Plays each seed in a process of its own, `jobs` side by side, and tells how each ended. Passes when none failed.
bool PlaySeeds(const playtest::Options& options, const Goal& goal, const std::vector<std::uint32_t>& seeds, int jobs) {
    const engine::TempFolder logs;
    const auto logOf = [&](std::uint32_t seed, std::string_view kind) { return logs.path() / fmt::format("{}.{}", seed, kind); };
    std::map<pid_t, std::uint32_t> running;
    int failed = 0;
    // Below any real time, so that even a stand of 0 s is taken as the first record.
    float longest = -1;
    std::optional<std::uint32_t> longestSeed;
    const auto awaitOne = [&] {
        int status = -1;
        const pid_t child = wait(&status);
        // The parent notes each child before it waits again, so a child that ended at once is
        // still found here.
        const std::uint32_t seed = running.at(child);
        running.erase(child);
        // The status is 0 only for a normal exit with code 0; a failed run and a death by signal
        // both count as failures.
        failed += status != 0;
        const std::string death = WIFSIGNALED(status) ? fmt::format("{}: ", strsignal(WTERMSIG(status))) : "";
        fmt::print("seed {:4}  {}  {}{}\n", seed, status == 0 ? "passed" : "FAILED", death, Ending(logOf(seed, "log")));
        std::fflush(stdout);
        float stood = 0;
        // When Play throws, no number is written to this file, the reading fails and the seed
        // stays out of the record.
        if (std::ifstream(logOf(seed, "stood")) >> stood && stood > longest) std::tie(longest, longestSeed) = std::pair(stood, seed);
    };
    for (const std::uint32_t seed : seeds) {
        // With two jobs and three seeds, the third starts only after one of the first two has
        // ended.
        if (std::ssize(running) >= jobs) awaitOne();
        // Text still in a buffer would be copied by the fork and printed by the child as well.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) throw std::system_error(errno, std::generic_category(), "no process for a seed");
        if (child == 0) {
            const std::string log = logOf(seed, "log").string();
            // Both streams go to the seed's log, where Ending looks for the closing line or the
            // error.
            if (!std::freopen(log.c_str(), "w", stdout) || dup2(fileno(stdout), STDERR_FILENO) < 0) std::_Exit(EXIT_FAILURE);
            playtest::Options own = options;
            own.launch.seed = seed;
            bool passed = false;
            // The outer guard covers the making and the end of the driver, the inner one the play
            // itself. If the driver cannot be made, `passed` stays false.
            engine::Guarded("gym_bot", [&] {
                playtest::Driver driver(own);
                passed = engine::Guarded("gym_bot", [&] { std::ofstream(logOf(seed, "stood")) << Play(driver, goal); });
            });
            // _Exit writes out no buffers, so this must come first. It also skips the destructors
            // of what the fork copied, such as `logs`, which belongs to the parent and is needed
            // by the other seeds.
            std::fflush(nullptr);
            std::_Exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        running[child] = seed;
    }
    while (!running.empty()) awaitOne();
    fmt::print("{} of {} seeds failed", failed, seeds.size());
    if (longestSeed)
        fmt::print("; of those that passed, the longest that a customer stood still was {:.0f} s, on seed {}", longest, *longestSeed);
    fmt::print("\n");
    return failed == 0;
}

} // namespace

int main(int argc, char** argv) {
    playtest::Options options;
    Goal goal;
    std::string picture;
    std::string seedList;
    int jobs = 1;
    CLI::App commandLine("Plays the gym by joystick and touches until everything is open, and checks its rules on the way.", "gym_bot");
    bots::AddBotOptions(commandLine, options);
    commandLine.add_flag("--tutorial-only", goal.isTutorialOnly, "Stops when the tutorial is over");
    commandLine.add_option("--stop-after", goal.stopAfterMinutes, "Plays until the save has been played for this long, open or not")
        ->check(bots::Minutes())
        ->type_name("MINUTES");
    commandLine.add_option("--census", goal.censusMinutes, "Tells this often what the machines and the customers are doing")
        ->check(bots::Minutes())
        ->type_name("MINUTES");
    commandLine.add_option("--shot", picture, "Draws the last frame to this PNG");
    // Each child gets a copy of the same options with only its seed changed, so one data folder
    // would be shared by all the games, and a single seed would be overwritten.
    auto* many = commandLine.add_option("--seeds", seedList, "Plays each of these seeds on a new save, such as 1-100 or 4,6,7")
                     ->check(bots::SeedList())
                     ->type_name("SEEDS")
                     ->excludes("--seed", "--data-dir", "--shot");
    commandLine.add_option("--jobs", jobs, "How many seeds are played side by side")->check(CLI::Range(1, 64))->needs(many);
    CLI11_PARSE(commandLine, argc, argv);
    options.launch.gym = true;

    bool passed = false;
    if (many->count() > 0) {
        engine::Guarded("gym_bot", [&] { passed = PlaySeeds(options, goal, bots::ReadSeeds(seedList), jobs); });
        return passed ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    engine::Guarded("gym_bot", [&] {
        playtest::Driver driver(options);
        // Guarded on its own, so that the picture is drawn even after a failed run, while the
        // driver still exists.
        passed = engine::Guarded("gym_bot", [&] { Play(driver, goal); });
        if (!picture.empty()) driver.Run("shot " + picture);
    });
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
