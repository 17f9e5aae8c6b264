#pragma once

#include <string>

namespace pumvale {

/// Numbers as the HUD writes them.
class PumvaleMoneyFormat {
public:
    /// Plain digits below 1000, and from there on up to two decimals with K, M or B: "1.23K".
    static std::string MoneyFormatToKMB(int number);
    /// At most one decimal and no leading zero: "12", "2.5", ".5". Empty for what rounds to zero.
    static std::string UpToOneDecimal(float number);
};

} // namespace pumvale
