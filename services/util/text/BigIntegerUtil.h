#pragma once

#include <string>
#include <string_view>

#include <boost/multiprecision/cpp_int.hpp>

namespace Tamberlo {

using BigInteger = boost::multiprecision::cpp_int;

/// The short notation of big numbers: three digits and a unit of letters for each thousand, as in 1.23A or 789AA.
namespace BigIntegerUtil {

/// Digits beyond the third are dropped, never rounded.
std::string ToUnitString(const BigInteger& value);
/// A malformed text, or a unit of more than three letters, logs a warning and gives 0.
BigInteger ParseFromUnitString(std::string_view str);

} // namespace BigIntegerUtil
} // namespace Tamberlo
