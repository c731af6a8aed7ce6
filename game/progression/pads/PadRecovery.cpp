/*
 * Rebuilds the pad save from what the other saves show. RecoverPadState marks the bought pads with
 * their prerequisites, then explains leftover star points by areas, and lastly sorts the stage's
 * pads into open, on offer and waiting. The points must come second, because what is left over is
 * known only once the bought pads have been taken off.
 */
#include "game/progression/pads/PadRecovery.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "game/core/tables/TriggerKeys.h"

namespace VELMODEV {

using namespace engine;

namespace {

/// No record but the pad file holds an area, so one with nothing built on it shows only in the star points.
void MarkAreasPaidByPoints(const StageSettingData& stage, int starPoints, PaidPads& paid) {
    int unexplained = starPoints;
    // MarkPaid adds only keys that have a row, so at finds each of them.
    for (const std::string& key : paid) unexplained -= stage.TriggerInfo.at(key).exp;

    for (const auto& [area, threshold] : stage.AreaInfo) {
        const std::string key = NameOf(area);
        if (paid.contains(key) || !stage.TriggerInfo.contains(key)) continue;
        const int exp = stage.TriggerInfo.at(key).exp;
        // With 50 points unexplained, an area worth 30 is marked and leaves 20; another worth 30
        // then ends the search. It ends rather than skips, so points never mark an area beyond one
        // that failed this test.
        if (exp == 0 || exp > unexplained || starPoints < threshold) return;
        paid.insert(key);
        unexplained -= exp;
    }
}

} // namespace

void MarkPaid(const StageSettingData& stage, const std::string& key, PaidPads& paid) {
    // The failed insert also ends the recursion should the prerequisites in the table form a loop.
    if (!stage.TriggerInfo.contains(key) || !paid.insert(key).second) return;
    for (const std::string& needed : stage.TriggerInfo.at(key).needkey) MarkPaid(stage, needed, paid);
}

TriggerSaveData LayOutPads(const StageSettingData& stage, const PaidPads& paid) {
    TriggerSaveData pads;
    for (const auto& [key, row] : stage.TriggerInfo) {
        const bool isArea = EnumNamed<Area>(key).has_value();
        if (paid.contains(key)) {
            if (isArea) pads.OpenArea(key);
            if (key == kEndTriggerKey) pads._savetriggerdata[key] = 0;
            continue;
        }
        if (isArea) continue;
        std::vector<std::string> met;
        std::ranges::copy_if(row.needkey, std::back_inserter(met),
                             [&](const std::string& needed) { return paid.contains(needed); });
        // A pad that needs nothing passes as 0 == 0 and is on offer. With one of two prerequisites
        // paid it is saved as waiting, and with none of them it is not saved at all.
        if (met.size() == row.needkey.size()) {
            pads._savetriggerdata[key] = row.cost;
        } else if (!met.empty()) {
            pads._remainingtriggerkeydata[key] = std::move(met);
        }
    }
    return pads;
}

TriggerSaveData RecoverPadState(const StageSettingData& stage, int starPoints,
                                const std::function<bool(const std::string&)>& isBought) {
    PaidPads paid;
    for (const auto& [key, row] : stage.TriggerInfo) {
        if (isBought(key)) MarkPaid(stage, key, paid);
    }
    MarkAreasPaidByPoints(stage, starPoints, paid);
    return LayOutPads(stage, paid);
}

} // namespace VELMODEV
