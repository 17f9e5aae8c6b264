#include "playtest/Measures.h"
#include "playtest/Refusal.h"
#include "stress/Mode.h"
#include "stress/Monkey.h"
#include "stress/Plan.h"
#include "stress/Trials.h"

#include <algorithm>

namespace stress {
namespace {

constexpr int QUARTERS = 4;
/// What a quarter of a run may have over the one before: a share, and a few more for counts that are small.
constexpr double GROWTH_ALLOWED = 1.07, SLACK = 5;

/// The samples of one measure, by the quarter of the run in which they were taken.
using Samples = std::array<std::vector<double>, QUARTERS>;

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

/// The first quarter is for warming up, and a single step, as when a window is first opened and then kept, is no leak.
bool KeepsGrowing(const Samples& samples) {
    const auto grewIn = [&](int quarter) { return Median(samples[quarter]) > Median(samples[quarter - 1]) * GROWTH_ALLOWED + SLACK; };
    return grewIn(2) && grewIn(3);
}

std::map<std::string, Samples> PlayAndMeasure(Monkey& monkey, int minutes) {
    std::map<std::string, Samples> measures;
    for (int quarter = 0; quarter < QUARTERS; ++quarter) {
        for (const double end = Monkey::seconds() + minutes * 60.0 / QUARTERS; Monkey::seconds() < end;) {
            monkey.Play(30);
            monkey.Wait(10);
            monkey.GoHome();
            const engine::Json state = playtest::GameState();
            for (const auto& [name, count] : state["live"].AsObject()) measures[name][quarter].push_back(count.AsNumber());
            measures["megabytes"][quarter].push_back(static_cast<double>(playtest::ResidentMegabytes()));
        }
    }
    return measures;
}

} // namespace

void PlayForHours(const Plan& plan, Trials& trials) {
    for (const Mode& mode : MODES)
        trials.Run(std::string(mode.name), [&] {
            playtest::Driver driver(mode.options(trials.FreshFolder(), plan.seed));
            Store(mode.AdvancedSave());
            Monkey monkey(driver, plan.seed);
            std::string growing;
            for (const auto& [name, samples] : PlayAndMeasure(monkey, plan.Amount(30, 8 * 60))) {
                fmt::print("{:8}{:10}", mode.name, name);
                for (const auto& quarter : samples) fmt::print("{:8}", Median(quarter));
                fmt::print("\n");
                if (KeepsGrowing(samples)) growing += " " + name;
            }
            if (!growing.empty()) playtest::Refuse("these do not level off:{}", growing);
        });
}

} // namespace stress
