#pragma once

#include <cstdint>
#include <string>

// Short forms of large numbers. Digits beyond those shown are cut off, and a number below 1000 is written in full.
namespace pumvale {

namespace QuonIntExtend {
/// "1.2K", "1.23M", "2.14B".
std::string FormatToKMB(int number);
} // namespace QuonIntExtend

namespace QuonInt64Extend {
/// Two decimals, with K, M, B, T, AA or AB.
std::string FormatToKMB(std::int64_t number);
} // namespace QuonInt64Extend

} // namespace pumvale
