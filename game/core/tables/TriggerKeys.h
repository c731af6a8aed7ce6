#pragma once

#include <optional>
#include <string>

#include "game/core/WorkerSlot.h"

// A pad is known by its trigger key. An area's is the name of its Area member.
namespace VELMODEV {

/// The key of the pad that closes every stage's unlock graph.
inline constexpr const char* kEndTriggerKey = "End";

/// Such as "TicketOffice_Unlock".
std::string TriggerKeyOf(FacilityKeys facility, TriggerType kind);
/// Such as "Clean01Worker_Unlock".
std::string TriggerKeyOf(WorkerSlot slot, TriggerType kind);

/// What a key says: the facility or the worker slot that it is about, and its kind, each as far as it can be read.
struct TriggerKeyParts {
    std::optional<FacilityKeys> facility;
    std::optional<WorkerSlot> worker;
    TriggerType kind = TriggerType::None;
};

TriggerKeyParts ReadTriggerKey(const std::string& key);

} // namespace VELMODEV
