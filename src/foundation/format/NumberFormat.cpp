#include "foundation/format/NumberFormat.h"

#include <fmt/format.h>

namespace pumvale {
namespace {

constexpr std::int64_t THOUSAND = 1000;

/// The number in the largest unit that it reaches, with as many of two decimals as are not trailing zeros.
std::string Abbreviate(std::int64_t number) {
    constexpr std::string_view SUFFIXES[] = {"K", "M", "B", "T", "AA", "AB"};
    if (number < THOUSAND) return std::to_string(number);

    int unit = 0;
    std::int64_t hundredths = number / 10;
    for (; hundredths >= 100 * THOUSAND; hundredths /= THOUSAND) ++unit;
    return fmt::format("{}{}", static_cast<float>(hundredths) / 100, SUFFIXES[unit]);
}

} // namespace

std::string QuonIntExtend::FormatToKMB(int number) {
    const bool hasOneDecimal = number >= THOUSAND && number < THOUSAND * THOUSAND;
    return Abbreviate(hasOneDecimal ? number - number % 100 : number);
}

std::string QuonInt64Extend::FormatToKMB(std::int64_t number) {
    return Abbreviate(number);
}

} // namespace pumvale
