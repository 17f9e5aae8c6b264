#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <string>

namespace pumvale {

using BigInt = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

/// Helpers for integers of any size.
namespace QuonBigIntExtend {
/// The first three characters and a suffix from K to AG, for up to 36 digits: "12.3K".
std::string FormatToKMB(const BigInt& number);
BigInt Clamp(const BigInt& value, const BigInt& min, const BigInt& max);
/// The quotient held between -1 and 1, in steps of 1 / `precision`.
float DivideClamp01(const BigInt& number, const BigInt& denominator, int precision);
} // namespace QuonBigIntExtend

} // namespace pumvale
