/*
 * Reads the command line into a `Plan`, runs the chosen kind of trials and turns their counts into
 * the exit code.
 */
#include "engine/base/Log.h"
#include "stress/Plan.h"
#include "stress/Trials.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    using namespace stress;
    // One table serves both the check of the argument and the call, so a new kind needs only an
    // entry here.
    const std::map<std::string, void (*)(const Plan&, Trials&)> kinds = {{"touches", TouchAtRandom}, {"saves", SpoilSaves},
                                                                         {"kills", KillAtMoments},   {"hours", PlayForHours},
                                                                         {"fuzz", FuzzLoaders},      {"assets", DamageAssets}};

    Plan plan;
    std::string kind, only;
    CLI::App commandLine("Tries to break Pumvale; docs/stress.md tells how.", "stress");
    commandLine.add_option("kind", kind, "The kind of run")->required()->check(CLI::IsMember(kinds));
    commandLine.add_flag("--long", plan.isLong, "The long run in place of the short one");
    commandLine.add_option("--amount", plan.amount, "Any other length, in the kind's own unit")->check(CLI::Range(1, 10'000'000));
    commandLine.add_option("--seed", plan.seed, "The seed of the game and of what is done to it");
    commandLine.add_option("--only", only, "Runs the trials whose name contains this");
    // Returns from `main` by itself after a bad argument or a request for help.
    CLI11_PARSE(commandLine, argc, argv);

    // Stays false when the body below ends early. A run without trials fails too, so an `--only`
    // that matches nothing cannot pass for a success.
    bool passed = false;
    engine::Guarded("stress", [&] {
        Trials trials(only);
        kinds.at(kind)(plan, trials);
        fmt::print("{}: {} of {} trials failed\n", kind, trials.failures(), trials.count());
        passed = trials.count() > 0 && trials.failures() == 0;
    });
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
