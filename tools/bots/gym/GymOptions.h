#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace bots {

/// The seeds of a list such as "4,6,7" or "1-100", or both: "1-60,71". Each is a whole number that fits in 32 bits, and a range
/// runs upwards. Throws `std::invalid_argument`, naming the part that is none of these.
std::vector<std::uint32_t> ReadSeeds(std::string_view list);

/// Takes a list that `ReadSeeds` reads.
class SeedList : public CLI::Validator {
public:
    SeedList();
};

/// Takes a number of minutes that is finite and not negative, which a plain number option would not check.
class Minutes : public CLI::Validator {
public:
    Minutes();
};

} // namespace bots
