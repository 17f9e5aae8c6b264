#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace stress {

/// A random source apart from the game's. The standard distributions differ between libraries, so it uses none.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _source(seed) {}

    int Below(std::size_t limit) { return static_cast<int>(_source() % limit); }
    bool OneIn(int chances) { return Below(chances) == 0; }
    float Fraction() { return static_cast<float>(Below(1001)) / 1000; }
    const auto& Pick(const auto& choices) { return choices[Below(std::size(choices))]; }

private:
    std::mt19937 _source;
};

} // namespace stress
