#pragma once

#include <cmath>
#include <string>
#include <string_view>

// Small operations on numbers, bit sets and strings.
namespace pumvale {

namespace QuonDoubleExtend {
inline bool NearlyEqual(double value1, double value2, double epsilon) {
    return value1 == value2 || std::abs(value1 - value2) < epsilon;
}
} // namespace QuonDoubleExtend

namespace QuonFloatExtend {
inline bool NearlyEqual(float value1, float value2, float epsilon) {
    return value1 == value2 || std::abs(value1 - value2) < epsilon;
}
} // namespace QuonFloatExtend

namespace QuonStringExtend {
/// The UTF-8 text with its first letter as a capital.
std::string ToUpper1st(std::string_view s);
} // namespace QuonStringExtend

namespace StringUtil {
using QuonStringExtend::ToUpper1st;
} // namespace StringUtil

/// Positions wrap at 32.
namespace BitUtil {
/// The masked bit itself, not 0 or 1.
constexpr int GetBit(int bit, int pos) {
    return bit & (1 << (pos & 31));
}

constexpr int SetBit(int bits, int pos, bool value) {
    const int mask = GetBit(~0, pos);
    return value ? bits | mask : bits & ~mask;
}
} // namespace BitUtil

} // namespace pumvale
