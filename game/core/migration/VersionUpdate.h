#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/core/save/StageData.h"
#include "game/core/save/User.h"
#include "game/progression/pads/PadRecovery.h"

namespace VELMODEV {

/// Works out from a stage's pad save which pads have been paid, and derives the stage's pads, stars, staff and workers
/// from them afresh under the current tables. Pads that were partly paid go back to their full price.
class VersionUpdate {
public:
    VersionUpdate(Stage stage, const TriggerSaveData& saved);

    /// Whether the stage's record holds what a facility's or a worker's pad sells.
    bool RecordsShowPaid(const std::string& key);
    /// For a stage with a damaged save: builds and hires whatever either the pad save or the record shows as paid.
    void RebuildRecord();
    /// Saves the stage and its pads; the stars are left for the next save of the user.
    void Apply();

private:
    WorkerData* WorkerOf(const std::string& key);

    void TakeRow(const TriggerInfoData& pad);
    void TakeOpenPad(const TriggerInfoData& pad);
    void TakePaidPad(const TriggerInfoData& pad);
    void GainStars(int points);
    void OfferArea(Area area);

    Stage stage;
    const StageSettingData& setting;
    StageData& record;
    User::StageStarData& stars;
    PaidPads paid;
    /// What the pads on show needed. It counts as paid where the stage's record agrees.
    std::vector<std::string> claimed;
    TriggerSaveData pads;
};

} // namespace VELMODEV
