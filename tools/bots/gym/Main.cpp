#include "app/launch/CommandLine.h"
#include "bots/gym/GymBot.h"
#include "bots/gym/GymWatch.h"
#include "core/state/GameManager.h"
#include "engine/base/Log.h"
#include "foundation/extend/Collections.h"
#include "management/customers/Customer.h"
#include "management/customers/CustomerManager.h"
#include "management/facilities/FitnessFacilities.h"
#include "management/guide/GuideManager.h"
#include "management/gym/GymManager.h"
#include "playtest/Driver.h"
#include "playtest/Refusal.h"

#include <optional>

namespace {

using bots::GymPlayer;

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

    bool isReached(bool isTaught, bool isEverythingOpen) const {
        if (stopAfterMinutes) return Minutes() >= *stopAfterMinutes || (isTutorialOnly && isTaught);
        return isTutorialOnly ? isTaught : isEverythingOpen;
    }
};

void Report(std::string_view what) {
    fmt::print("{:6.1f} min  {:7} money  {}\n", Minutes(), pumvale::GameManager::inst()->money(), what);
    std::fflush(stdout);
}

/// What the machines are doing, and where the customers are.
std::string Census() {
    using namespace pumvale;
    int training = 0, booked = 0, dirty = 0, broken = 0;
    for (const FitnessFacilities* machine : GymManager::inst()->GetAllRides()) {
        if (!machine->isActive() || machine->canUse()) continue;
        const RidesInst& record = GameManager::inst()->FetchRidesInst(machine->idx());
        broken += record.bad;
        dirty += record.dirty && !record.bad;
        booked += !record.dirty && !record.bad;
    }
    int inside = 0, waiting = 0, leaving = 0;
    for (const Customer* customer : CustomerManager::inst()->lstAllCustomers()) {
        // Checked in at its machine's desk, on the way to the machine or on it.
        const Facilities* machine = customer->curFitnessFacilities();
        training += machine && customer->facilitiesDesired() == machine && customer->hasTicketChecked();
        leaving += customer->isLeaving();
        inside += !customer->isLeaving() && customer->hasJoinGym();
        waiting += !customer->isLeaving() && !customer->hasJoinGym();
    }
    return fmt::format("machines {:2} training, {:2} booked, {:2} dirty, {:2} broken; customers {:2} inside, {:2} waiting, {:2} leaving",
                       training, booked - training, dirty, broken, inside, waiting, leaving);
}

/// Throws when the game breaks a rule or is too slow.
void Play(playtest::Driver& driver, const Goal& goal) {
    GymPlayer player(driver);
    player.StartUp();
    const bots::GymWatch watch;
    bots::GymBot bot(player);
    const auto isTaught = [] { return pumvale::GuideManager::inst()->HasAllGuideFinished(); };

    std::vector<int> reported = bot.UnlockedSlots();
    float nextCensus = Minutes();
    while (!goal.isReached(isTaught(), bot.isEverythingOpen())) {
        if (goal.censusMinutes > 0 && Minutes() >= nextCensus) {
            Report(Census());
            nextCensus += goal.censusMinutes;
        }
        const bool wasTaught = isTaught();
        bot.Act();
        for (const int slot : bot.UnlockedSlots())
            if (pumvale::QuonListExtend::AddSole(reported, slot)) Report(fmt::format("unlocked {}", slot));
        if (!wasTaught && isTaught()) Report("finished the tutorial");

        if (!watch.fault().empty()) playtest::Refuse("after {:.1f} minutes {}", Minutes(), watch.fault());
        if (!bot.isEverythingOpen() && Minutes() > (isTaught() ? WHOLE_GYM_MINUTES : TUTORIAL_MINUTES))
            playtest::Refuse("not done after {:.0f} minutes", Minutes());
    }
    while (player.AnswerWindow()) continue;
    Report(fmt::format("stopped; the longest that a customer stood still was {:.0f} s, {}", watch.longestWait(), watch.longestWaiter()));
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
    commandLine.add_option("--stop-after", goal.stopAfterMinutes, "Plays until the save has been played for this long, open or not")
        ->type_name("MINUTES");
    commandLine.add_option("--census", goal.censusMinutes, "Tells this often what the machines and the customers are doing")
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
