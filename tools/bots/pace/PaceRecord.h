#pragma once

#include <string>
#include <vector>

namespace bots {

/// What happened in one theme, with times in seconds from its start.
struct PaceRecord {
    struct Race {
        double endedAt = 0;
        /// From the start signal to the finish line.
        double length = 0;
        bool isWin = false;
    };

    int theme = 0;
    double length = 0;
    /// The most training that lay between two purchases, and the training before the first.
    double longestTraining = 0;
    double firstTraining = 0;
    std::vector<Race> races;
    // As the last race began.
    int decorations = 0;
    int weakestMuscle = 0;

    std::string Summary() const;
    /// A sentence for each rule of pace that this theme breaks.
    std::vector<std::string> BrokenRules() const;
};

} // namespace bots
