#pragma once

#include <string>

namespace pumvale {

/// Numbers as the HUD writes them: plain digits below 1000, and from there on at most two decimals with K, M or B, never 1000 of a unit.
class PumvaleMoneyFormat {
public:
    /// What is held or won, cut down so that it never reads as more than it is: 9,999 is "9.99K" and 999,999 "999.99K".
    static std::string MoneyFormatToKMB(int number);
    /// What must be paid or reached, rounded up so that it never reads as less than it is: 9,991 is "10K" and 999,991 "1M". Money
    /// that reads as much as a price therefore pays it.
    static std::string PriceFormatToKMB(int number);
    /// At most one decimal and no leading zero: "12", "2.5", ".5". Empty for what rounds to zero.
    static std::string UpToOneDecimal(float number);
};

} // namespace pumvale
