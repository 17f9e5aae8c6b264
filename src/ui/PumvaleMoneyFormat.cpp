#include "ui/PumvaleMoneyFormat.h"

#include "fmt/core.h"

#include <cmath>
#include <cstdint>

namespace pumvale {

namespace {

/// Drops the zeros at the end of a decimal number, and the point if nothing is left behind it.
std::string TrimDecimals(std::string number) {
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
    return number;
}

std::string InUnits(std::int64_t number, std::int64_t unit, char suffix) {
    const std::int64_t hundredths = (number * 100 + unit / 2) / unit;
    return TrimDecimals(fmt::format("{}.{:02}", hundredths / 100, hundredths % 100)) + suffix;
}

} // namespace

std::string PumvaleMoneyFormat::MoneyFormatToKMB(int number) {
    if (number >= 1'000'000'000) return InUnits(number, 1'000'000'000, 'B');
    if (number >= 1'000'000) return InUnits(number, 1'000'000, 'M');
    if (number >= 1'000) return InUnits(number, 1'000, 'K');
    return std::to_string(number);
}

std::string PumvaleMoneyFormat::UpToOneDecimal(float number) {
    const std::string text = TrimDecimals(fmt::format("{:.1f}", std::round(number * 10) / 10));
    return text.starts_with('0') ? text.substr(1) : text;
}

} // namespace pumvale
