#pragma once

#include <cstdint>

namespace stress {

class Trials;

/// What the command line asks for.
struct Plan {
    bool isLong = false;
    std::uint32_t seed = 1;
    /// In the unit of the kind of run; 0 leaves it to the kind.
    int amount = 0;

    int Amount(int whenShort, int whenLong) const { return amount > 0 ? amount : isLong ? whenLong : whenShort; }
};

// The kinds of run, which docs/stress.md describes.
void TouchAtRandom(const Plan& plan, Trials& trials);
void SpoilSaves(const Plan& plan, Trials& trials);
void KillAtMoments(const Plan& plan, Trials& trials);
void PlayForHours(const Plan& plan, Trials& trials);
void FuzzLoaders(const Plan& plan, Trials& trials);
void DamageAssets(const Plan& plan, Trials& trials);

} // namespace stress
