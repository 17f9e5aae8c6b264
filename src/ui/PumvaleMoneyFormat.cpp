#include "ui/PumvaleMoneyFormat.h"

#include "fmt/core.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace pumvale {

namespace {

struct Unit {
    std::int64_t size;
    char suffix;
};

constexpr std::array<Unit, 3> UNITS{{{1'000, 'K'}, {1'000'000, 'M'}, {1'000'000'000, 'B'}}};
constexpr std::int64_t HUNDREDTHS_IN_1000 = 100'000;

/// Drops the zeros at the end of a decimal number, and the point if nothing is left behind it.
std::string TrimDecimals(std::string number) {
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
    return number;
}

std::string InUnits(int number, bool isRoundedUp) {
    if (number < UNITS.front().size) return std::to_string(number);
    std::size_t unit = 0;
    while (unit + 1 < UNITS.size() && number >= UNITS[unit + 1].size) ++unit;

    const std::int64_t hundredth = UNITS[unit].size / 100;
    std::int64_t hundredths = isRoundedUp ? (number + hundredth - 1) / hundredth : number / hundredth;
    // Only rounding up gets there, and then the amount is just short of one of the next unit.
    if (hundredths == HUNDREDTHS_IN_1000 && unit + 1 < UNITS.size()) std::tie(unit, hundredths) = std::pair(unit + 1, 100);
    return TrimDecimals(fmt::format("{}.{:02}", hundredths / 100, hundredths % 100)) + UNITS[unit].suffix;
}

} // namespace

std::string PumvaleMoneyFormat::MoneyFormatToKMB(int number) {
    return InUnits(number, false);
}

std::string PumvaleMoneyFormat::PriceFormatToKMB(int number) {
    return InUnits(number, true);
}

std::string PumvaleMoneyFormat::UpToOneDecimal(float number) {
    const std::string text = TrimDecimals(fmt::format("{:.1f}", std::round(number * 10) / 10));
    return text.starts_with('0') ? text.substr(1) : text;
}

} // namespace pumvale
