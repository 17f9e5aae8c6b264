#pragma once

namespace pumvale {

/// How a race came out, as it was settled at the finish line.
struct RaceResult {
    bool isWin = false;
    /// What the plain button pays.
    int prize = 0;
    /// The rivals beaten in the theme, this one among them.
    int beaten = 0;
    /// The last rival was beaten: the next theme has begun, and no prize is paid.
    bool isSeriesOver = false;
};

} // namespace pumvale
