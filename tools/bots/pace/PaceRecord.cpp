/*
 * Turns the measurements of one theme into a line to read and into a list of the pace rules it
 * breaks; both need at least one race in the record, as they read the first.
 */
#include "bots/pace/PaceRecord.h"

#include "core/state/SavedProgress.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace bots {

std::string PaceRecord::Summary() const {
    // Races are compared by length alone; with no race there would be no shortest or longest to
    // take.
    const auto [shortest, longest] = std::ranges::minmax(races, {}, &Race::length);
    return fmt::format(
        "theme {}: {:.1f} minutes; first upgrade after {:.1f} s, first race over after {:.0f} s; {} races of {:.1f} to {:.1f} s; "
        "at most {:.0f} s of training for a purchase; {} decorations and muscles of {} at the end",
        theme, length / 60, firstTraining, races.front().endedAt, races.size(), shortest.length, longest.length, longestTraining,
        decorations, weakestMuscle);
}

std::vector<std::string> PaceRecord::BrokenRules() const {
    constexpr double UNLIMITED = std::numeric_limits<double>::infinity();
    std::vector<std::string> broken;
    // Both bounds are allowed values. A first race over after 200 s gives 3.3 minutes, which is
    // outside 0 to 3 and adds a sentence.
    const auto require = [&](std::string_view what, double value, double min, double max) {
        if (value < min || value > max)
            broken.push_back(fmt::format("theme {}: {}: {:.1f} is not within {} to {}", theme, what, value, min, max));
    };

    require("seconds of holding until the first upgrade", firstTraining, 0, 10);
    require("minutes until the first win", races.front().endedAt / 60, 0, 3);
    require("minutes in all", length / 60, 15, 30);
    require("seconds of training between two purchases", longestTraining, 0, 90);
    require("rivals beaten", std::ranges::count(races, true, &Race::isWin), 8, UNLIMITED);
    // With 0 as both bounds, a single lost race breaks the rule.
    require("races lost at the rival's power", std::ranges::count(races, false, &Race::isWin), 0, 0);
    require("decorations at the last race", decorations, pumvale::SavedProgress::DECORATION_COUNT, UNLIMITED);
    require("power of the weakest muscle at the last race", weakestMuscle, 90, UNLIMITED);
    // Checked race by race, so several slow ones give a sentence each.
    for (const Race& race : races) require("seconds of a race", race.length, 10, 20);
    return broken;
}

} // namespace bots
