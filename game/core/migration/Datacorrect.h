#pragma once

#include <set>
#include <string>

#include "game/core/Enums.h"
#include "game/core/Fwd.h"

namespace VELMODEV {

/// Rebuilds a completed stage by walking its unlock graph backwards from the pad of its current star level.
class Datacorrect {
public:
    explicit Datacorrect(Stage stage);

    /// Builds and staffs what the walk passes, hires every worker, opens the areas and saves the stage and its pads.
    void Repair();

private:
    void Walk(const std::string& key);
    bool EndsTheWalk(const std::string& key) const;
    void MarkPaid(const std::string& key);
    void SavePads() const;

    Stage stage;
    const StageSettingData& setting;
    StageData& record;
    std::string currentTriggerkey;
    int starPoint = 0;
    /// The pads whose star points are counted.
    std::set<std::string> processedKeys;
    /// The needed keys that the walk has followed.
    std::set<std::string> onSameKeys;
};

} // namespace VELMODEV
