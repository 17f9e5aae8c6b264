/*
 * Shortens, clamps and divides integers of unlimited size. The shortening works on the decimal
 * text, so no digit passes through a floating-point type.
 */
#include "foundation/format/QuonBigIntExtend.h"

#include <algorithm>

namespace pumvale::QuonBigIntExtend {

std::string FormatToKMB(const BigInt& number) {
    constexpr std::array SUFFIXES = {"K", "M", "B", "T", "AA", "AB", "AC", "AD", "AE", "AF", "AG"};
    constexpr std::size_t GROUP = 3;

    std::string digits = number.str();
    std::erase_if(digits, [](char c) { return c != '-' && (c < '0' || c > '9'); }); // Boost groups them as the global locale does.
    if (digits.size() <= GROUP) return digits;

    // 12345 has five digits, so one group is dropped and two whole digits stay: "12.3K". 12000
    // loses its zero and point: "12K". Past the last suffix the whole part simply grows.
    const std::size_t groups = std::min((digits.size() - 1) / GROUP, SUFFIXES.size());
    const std::size_t wholeDigits = digits.size() - groups * GROUP;
    digits.resize(std::max(wholeDigits, GROUP));
    if (wholeDigits < GROUP) {
        digits.insert(wholeDigits, ".");
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.back() == '.') digits.pop_back();
    }
    return digits + SUFFIXES[groups - 1];
}

BigInt Clamp(const BigInt& value, const BigInt& min, const BigInt& max) {
    return std::max(min, std::min(value, max));
}

float DivideClamp01(const BigInt& number, const BigInt& denominator, int precision) {
    // Multiplying first keeps the fraction: 1 / 3 with precision 100 is 33 steps, or 0.33.
    // Clamping comes before the conversion, so a huge quotient still fits an int.
    const BigInt steps = Clamp(number * precision / denominator, -precision, precision);
    return static_cast<float>(steps.convert_to<int>()) / static_cast<float>(precision);
}

} // namespace pumvale::QuonBigIntExtend
