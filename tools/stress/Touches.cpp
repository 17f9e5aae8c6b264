/*
 * Lets a monkey touch the game at random, once for each combination of a mode, a behaviour of the
 * outside services and a new or advanced save. Each combination is a trial with an empty data
 * folder and a seed of its own, and at its end it prints the minutes played and the windows seen.
 * Trials picks by name which of them run.
 */
#include "stress/Mode.h"
#include "stress/Monkey.h"
#include "stress/Plan.h"
#include "stress/Trials.h"

#include <fmt/ranges.h>

#include <fstream>

namespace stress {
namespace {

/// How the outside services behave, as the text of services.json.
struct Weather {
    std::string_view name;
    std::string_view services;
};

constexpr Weather WEATHERS[] = {
    {"fair", "{}"},
    {"switches", R"({"consent": "not_required", "remoteConfig": {"popup_free": true, "Insufficient_Power": true}})"},
    {"consent_error", R"({"consent": "error"})"},
    {"no_fill", R"({"adverts": "no_fill"})"},
    {"fail_show", R"({"adverts": "fail_show"})"},
    {"silent", R"({"adverts": "silent"})"},
    {"analytics_fail", R"({"analytics": "fail"})"},
};

} // namespace

void TouchAtRandom(const Plan& plan, Trials& trials) {
    const int touches = plan.Amount(300, 36'000);
    std::uint32_t seed = plan.seed;
    for (const Mode& mode : MODES)
        for (const Weather& weather : WEATHERS)
            for (const bool isNewGame : {true, false}) {
                // Counts up for skipped trials too, so a trial run alone gets the same seed as in
                // the full run.
                ++seed;
                const std::string name = fmt::format("{}/{}/{}", mode.name, weather.name, isNewGame ? "new" : "advanced");
                trials.Run(name, [&] {
                    const std::filesystem::path folder = trials.FreshFolder();
                    // The unnamed stream closes at the end of this statement, so the file is whole
                    // before the driver is made.
                    std::ofstream(folder / "services.json") << weather.services;
                    playtest::Driver driver(mode.options(folder, seed));
                    if (!isNewGame) Store(mode.AdvancedSave());
                    Monkey monkey(driver, seed);
                    monkey.GoHome();
                    monkey.Play(touches);
                    monkey.GoHome();
                    fmt::print("{}: {:.0f} minutes, saw {}\n", name, Monkey::seconds() / 60, fmt::join(monkey.windowsSeen(), " "));
                });
            }
}

} // namespace stress
