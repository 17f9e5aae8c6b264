#include "playtest/Measures.h"
#include "playtest/Refusal.h"
#include "stress/Mode.h"
#include "stress/Monkey.h"
#include "stress/Plan.h"
#include "stress/Trials.h"

namespace stress {
namespace {

constexpr int QUARTERS = 4;
/// What the last quarter of a run may have over the second: a share, and a few more for counts that are small.
constexpr double GROWTH_ALLOWED = 1.15, SLACK = 10;

/// The samples of one measure, by the quarter of the run in which they were taken.
using Samples = std::array<std::vector<double>, QUARTERS>;

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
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
                if (Median(samples.back()) > Median(samples[1]) * GROWTH_ALLOWED + SLACK) growing += " " + name;
            }
            if (!growing.empty()) playtest::Refuse("these do not level off:{}", growing);
        });
}

} // namespace stress
