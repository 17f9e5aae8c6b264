#include "bots/gym/GymOptions.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace bots {

namespace {

/// The part of the list that is at fault, and the list if there is more to it.
std::string Naming(std::string_view part, std::string_view list) {
    return part == list ? fmt::format("\"{}\"", part) : fmt::format("\"{}\" in \"{}\"", part, list);
}

/// The whole of `text` as a seed. Unlike `std::stoul`, refuses signs, spaces, trailing characters and what does not fit.
std::uint32_t ReadSeed(std::string_view text, std::string_view part, std::string_view list) {
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("{} is neither a seed from 0 to {} nor a range of them such as 1-100", Naming(part, list),
                                                std::numeric_limits<std::uint32_t>::max()));
    return seed;
}

} // namespace

std::vector<std::uint32_t> ReadSeeds(std::string_view list) {
    if (list.empty()) throw std::invalid_argument("the list of seeds is empty");
    std::vector<std::uint32_t> seeds;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view part = list.substr(start, comma - start);
        const std::size_t dash = part.find('-');
        const std::uint32_t first = ReadSeed(part.substr(0, dash), part, list);
        const std::uint32_t last = dash == std::string_view::npos ? first : ReadSeed(part.substr(dash + 1), part, list);
        if (last < first) throw std::invalid_argument(fmt::format("{} runs downwards, so it holds no seeds", Naming(part, list)));
        // Counted so that a range up to the largest seed ends.
        for (std::uint64_t seed = first; seed <= last; ++seed) seeds.push_back(static_cast<std::uint32_t>(seed));
        start = comma + 1;
    }
    return seeds;
}

SeedList::SeedList() : Validator("") {
    func_ = [](const std::string& list) {
        try {
            ReadSeeds(list);
            return std::string();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
    };
}

Minutes::Minutes() : Validator("") {
    func_ = [](const std::string& text) {
        double minutes = 0;
        const bool isNumber = CLI::detail::lexical_cast(text, minutes);
        return isNumber && std::isfinite(minutes) && minutes >= 0 ? std::string()
                                                                  : fmt::format("\"{}\" is not a number of minutes, 0 or more", text);
    };
}

} // namespace bots
