#pragma once

#include <boost/describe/class.hpp>

#include "game/core/Fwd.h"

namespace VELMODEV {

struct TutorialData {
    /// The current TutorialOrder.
    int TutorialCount = 0;
    /// Whether the one-time lessons of the shops have been given.
    bool GoodsShopTutorial = false;
    bool SnackShopTutorial = false;
};
BOOST_DESCRIBE_STRUCT(TutorialData, (), (TutorialCount, GoodsShopTutorial, SnackShopTutorial))

} // namespace VELMODEV
