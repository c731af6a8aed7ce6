#pragma once

#include "services/util/currency/CurrencyHUD.h"
#include "services/util/text/BigIntegerUtil.h"

namespace Tamberlo {

extern template class CurrencyHUD<BigInteger, BigInteger>;

/// The counter of a currency without an upper bound.
class CurrencyHUDBase_BigInt : public CurrencyHUD<BigInteger, BigInteger> {
public:
    /// The fixed-point scale of the fractions that a big value is multiplied by.
    static constexpr int BIG_INTEGER_CALC_FACTOR = 10000;
};

} // namespace Tamberlo
