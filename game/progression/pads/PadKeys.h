#pragma once

#include "game/core/tables/TriggerKeys.h"

// What a pad's kind says about it.
namespace VELMODEV {

/// The root of every stage's unlock graph.
inline constexpr const char* kFirstTriggerKey = "TicketOffice_Unlock";

constexpr bool IsFacilityPad(TriggerType type) { return type >= TriggerType::_Unlock && type <= TriggerType::_Staff; }
constexpr bool IsWorkerPad(TriggerType type) {
    return type >= TriggerType::Worker_Unlock && type <= TriggerType::Worker_Lv3;
}
constexpr bool IsAreaPad(TriggerType type) {
    return type >= TriggerType::Area01_Unlock && type <= TriggerType::Area03_Unlock;
}

/// The area that an area pad opens.
Area AreaOf(TriggerType pad);
/// The pad that opens an area.
TriggerType PadOf(Area area);

/// Whether the selected stage's record shows that a facility has what this kind of pad sells.
bool HasBought(FacilityKeys facility, TriggerType type);

} // namespace VELMODEV
