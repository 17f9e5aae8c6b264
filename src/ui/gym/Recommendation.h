#pragma once

#include "core/machine/RidesType.h"

#include <optional>
#include <span>

namespace pumvale {

/// A machine, as it looks to someone who wants to train one particular muscle.
struct Candidate {
    /// The machine's slot.
    int idx = 0;
    RidesType ridesType = RidesType::BenchPress;
    /// -1 if it does not train the muscle.
    int level = -1;
    /// Built, and ready for a customer.
    bool isFree = false;
};

/// The two cards of a fitness plan. Either can be missing.
struct Recommendation {
    std::optional<Candidate> best, other;
};

/// Picks the best machine and one to tell it from: a weaker one, one for other muscles, or one that is not to be had.
Recommendation RecommendFitnessFacilities(std::span<const Candidate> machines);
/// Whether `a` goes before `b`: the higher level first, and then the lower slot.
bool FitnessFacilitieComparison(const Candidate& a, const Candidate& b);
bool NoRideType(std::span<const Candidate> machines, RidesType ridesType);

} // namespace pumvale
