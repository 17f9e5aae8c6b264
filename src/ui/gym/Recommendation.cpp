/*
 * Picks the best machine for a muscle and a second one to set against it. Machines are sorted into
 * four groups, by free or taken and by whether they train the muscle, and the groups are tried in
 * a fixed order. A level of 0 or more means that a machine trains it.
 */
#include "ui/gym/Recommendation.h"

#include "engine/base/Log.h"
#include "foundation/extend/Collections.h"

#include <algorithm>

namespace pumvale {

namespace {

using Candidates = std::vector<Candidate>;

/// Those that are free or not, and train the muscle or not. The ones that train it come best first.
Candidates Select(std::span<const Candidate> machines, bool isFree, bool trains) {
    Candidates selected;
    std::ranges::copy_if(machines, std::back_inserter(selected),
                         [&](const Candidate& machine) { return machine.isFree == isFree && (machine.level >= 0) == trains; });
    // Callers rely on this order when they take `front()`. The groups that do not train the muscle
    // keep the order they came in.
    if (trains) std::ranges::sort(selected, FitnessFacilitieComparison);
    return selected;
}

Candidate AnyOf(const Candidates& machines) {
    // Needs a list that is not empty. The upper bound is excluded, so the size itself is not
    // drawn.
    return machines[engine::Random::Range(0, static_cast<int>(machines.size()))];
}

Candidates::const_iterator FirstUnlike(const Candidates& machines, const Candidate& best) {
    return std::ranges::find_if(machines, [&](const Candidate& machine) { return machine.ridesType != best.ridesType; });
}

/// `fitting` is not empty, and starts with the best.
std::optional<Candidate> ChooseOther(std::span<const Candidate> machines, const Candidates& fitting) {
    const Candidate& best = fitting.front();
    // The list runs downwards, so the first lower level is the next best: 3, 3, 2, 1 gives 2.
    const auto weaker = std::ranges::find_if(fitting, [&](const Candidate& machine) { return machine.level < best.level; });
    if (weaker != fitting.end()) return *weaker;

    // From here on, all free machines that train the muscle share one level.
    if (const Candidates unfitting = Select(machines, true, false); !unfitting.empty()) return AnyOf(unfitting);

    if (const Candidates taken = Select(machines, false, true); !taken.empty()) {
        const auto unlike = FirstUnlike(taken, best);
        if (unlike == taken.end()) return std::nullopt;
        // Everything before `unlike` has the best machine's type. With A at 5 and B at 3 and a
        // best of type A, the taken A wins for its higher level; with both at 5, B wins for its
        // different type.
        return unlike != taken.begin() && unlike[-1].level > unlike->level ? unlike[-1] : *unlike;
    }

    // Reached when no other machine is free and no taken one trains the muscle: an equal level
    // will do if the type differs.
    if (const auto equal = FirstUnlike(fitting, best); equal != fitting.end()) return *equal;
    if (const Candidates rest = Select(machines, false, false); !rest.empty()) return AnyOf(rest);
    engine::Log::Error("没有设施1");
    return std::nullopt;
}

} // namespace

Recommendation RecommendFitnessFacilities(std::span<const Candidate> machines) {
    if (const Candidates fitting = Select(machines, true, true); !fitting.empty()) return {fitting.front(), ChooseOther(machines, fitting)};

    const Candidates unfitting = Select(machines, true, false);
    if (unfitting.empty()) {
        engine::Log::Error("没有设施2");
        return {};
    }
    const Candidates taken = Select(machines, false, true);
    if (taken.empty()) {
        engine::Log::Error("没有设施3");
        return {std::nullopt, AnyOf(unfitting)};
    }
    // No free machine trains the muscle, so the strongest taken one is shown as the best beside a
    // random free one.
    return {taken.front(), AnyOf(unfitting)};
}

bool FitnessFacilitieComparison(const Candidate& a, const Candidate& b) {
    // Ties go to the lower idx. Levels 2, 2 and 3 at idx 4, 1 and 9 come out as 9, 1, 4.
    return a.level != b.level ? a.level > b.level : a.idx < b.idx;
}

bool NoRideType(std::span<const Candidate> machines, RidesType ridesType) {
    // Also true for an empty list.
    return std::ranges::find(machines, ridesType, &Candidate::ridesType) == machines.end();
}

} // namespace pumvale
