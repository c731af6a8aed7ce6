/*
 * Moves the plaza boost from Dollars to CoolDown to None, with the multiplier back at 1 once the
 * boost ends.
 */
#include "game/progression/boost/AdBuff.h"

#include "game/core/tables/GameInfo.h"

namespace VELMODEV {

void AdBuff::InitBuff() { EndCoolDown(); }

void AdBuff::ApplyUpgradeIncome() {
    IsBuffActive = true;
    RvList = MainPlaceRvList::Dollars;
    // The fraction is dropped: 2.5 would multiply income by 2.
    BuffAmount = engine::Truncate(GameInfo::RvItemSetting().at(kRowName).GetMoneyPercent);
}

void AdBuff::EndBuff() {
    RvList = MainPlaceRvList::CoolDown;
    BuffAmount = 1;
}

void AdBuff::EndCoolDown() {
    RvList = MainPlaceRvList::None;
    IsBuffActive = false;
}

} // namespace VELMODEV
