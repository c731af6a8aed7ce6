#pragma once

#include <functional>
#include <set>
#include <span>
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
    /// For saves that were all read and disagree: keeps as paid only what both the pad save and the record show, and
    /// an area only where the saved stars had it offered, and takes back from the record whatever goes beyond that.
    void KeepAgreed(bool starsKnown);
    /// Saves the stage and its pads; the stars are left for the next save of the user.
    void Apply();

private:
    WorkerData* WorkerOf(const std::string& key);
    /// The level of the highest of `kinds` that is paid, -1 for none.
    int HighestPaid(std::span<const TriggerType> kinds, const std::function<std::string(TriggerType)>& keyOf) const;

    void TakeRow(const TriggerInfoData& pad);
    void TakeOpenPad(const TriggerInfoData& pad);
    void TakePaidPad(const TriggerInfoData& pad);
    void GainStars(int points);
    void OfferArea(Area area);
    /// The star points at which the area's pad shows; the largest int when it never does.
    int PointsToOffer(Area area) const;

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
