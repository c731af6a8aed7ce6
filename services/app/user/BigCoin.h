#pragma once

#include "services/app/user/User.h"
#include "services/util/text/BigIntegerUtil.h"

namespace Tamberlo::Core {

/// The user's balance of any size, saved with the record in a file of its own. It never goes below 0.
struct User::BigCoin {
    using ChangeBigCoinEvent = engine::Event<const BigInteger&>;

    static const BigInteger& Value();
    static void Value(const BigInteger& value);
    static ChangeBigCoinEvent& OnChangeBigCoinEvent();
};

} // namespace Tamberlo::Core
