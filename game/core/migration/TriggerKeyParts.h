#pragma once

#include <optional>
#include <string>

#include "game/core/WorkerSlot.h"

namespace VELMODEV {

/// What a pad's key says: the facility or the worker slot that it is about, and its kind, each as far as it can be
/// read.
struct TriggerKeyParts {
    std::optional<FacilityKeys> facility;
    std::optional<WorkerSlot> worker;
    TriggerType kind = TriggerType::None;
};

TriggerKeyParts ReadTriggerKey(const std::string& key);

} // namespace VELMODEV
