#pragma once

#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "game/core/Enums.h"
#include "game/progression/Fwd.h"

namespace VELMODEV::Qorn {

/// The saved state of one stage's pads.
struct TriggerSaveData {
    /// The pads on show and what is left of their prices. A paid pad stays until a successor has taken note.
    tsl::ordered_map<std::string, int> _savetriggerdata;
    /// For a pad that is still waiting, the prerequisites paid so far.
    tsl::ordered_map<std::string, std::vector<std::string>> _remainingtriggerkeydata;
    /// The opened areas by name. The value is always "Unlock".
    tsl::ordered_map<std::string, std::string> _areatriggerdata;

    bool IsAreaOpen(const std::string& name) const;
    void OpenArea(const std::string& name);

    std::string ToJson() const;
    /// Raises an exception for an invalid record.
    static TriggerSaveData FromJson(const std::string& json);
    /// Empty when the stage has no pad file, or one that cannot be decoded.
    static std::optional<TriggerSaveData> Read(Enums::Stage stage);
    void Write(Enums::Stage stage) const;
};

} // namespace VELMODEV::Qorn
