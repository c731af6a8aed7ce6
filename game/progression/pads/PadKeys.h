#pragma once

#include <string>

#include "game/core/Enums.h"

// A pad's key ties together its object in the scene, its row of the trigger table and its entries in the pad file.
namespace VELMODEV {

inline constexpr const char* kFirstPadKey = "TicketOffice_Unlock";
/// The pad that every chain of the unlock graph leads to. Nobody ever pays it.
inline constexpr const char* kEndPadKey = "End";

constexpr bool IsFacilityPad(TriggerType type) { return type >= TriggerType::_Unlock && type <= TriggerType::_Staff; }
constexpr bool IsWorkerPad(TriggerType type) {
    return type >= TriggerType::Worker_Unlock && type <= TriggerType::Worker_Lv3;
}
constexpr bool IsAreaPad(TriggerType type) {
    return type >= TriggerType::Area01_Unlock && type <= TriggerType::Area03_Unlock;
}

/// Such as "KidsRide01_Lv1".
std::string PadKey(FacilityKeys facility, TriggerType type);
/// Such as "Clean01Worker_Unlock".
std::string PadKey(Enums::WorkType work, Enums::WorkCount slot, TriggerType type);

/// The area that an area pad opens.
Area AreaOf(TriggerType pad);
/// The pad that opens an area.
TriggerType PadOf(Area area);

/// Whether the selected stage's record shows that a facility has what this kind of pad sells.
bool HasBought(FacilityKeys facility, TriggerType type);

} // namespace VELMODEV
