/*
 * Sorts facilities into rides and goods shops by inclusive ranges of the enum, so the keys of each
 * kind must stay together there.
 */
#pragma once

#include "game/core/Enums.h"

namespace VELMODEV {

constexpr bool IsRideKey(FacilityKeys key) {
    return key >= FacilityKeys::KidsRide01 && key <= FacilityKeys::Playground01;
}

constexpr bool IsGoodsShopKey(FacilityKeys key) {
    return key >= FacilityKeys::GoodsShop_01 && key <= FacilityKeys::GoodsShop_03;
}

} // namespace VELMODEV
