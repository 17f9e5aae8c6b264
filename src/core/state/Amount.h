#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pumvale {

inline constexpr int MAX_AMOUNT = std::numeric_limits<int>::max();

/// Cuts a computed sum or product of money down to a whole amount, which stops at `MAX_AMOUNT` and never goes below 0.
constexpr int ToAmount(double value) {
    return value > 0 ? static_cast<int>(std::min<double>(value, MAX_AMOUNT)) : 0;
}

constexpr int AmountSum(int amount, int delta) {
    return ToAmount(static_cast<double>(amount) + delta);
}

constexpr int AmountProduct(int amount, int factor) {
    return ToAmount(static_cast<double>(amount) * factor);
}

} // namespace pumvale
