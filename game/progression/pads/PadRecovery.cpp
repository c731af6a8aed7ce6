#include "game/progression/pads/PadRecovery.h"

#include <algorithm>
#include <set>

#include "engine/core/EnumNames.h"

namespace VELMODEV {

using namespace engine;

namespace {

using Keys = std::set<std::string>;

void MarkPaid(const StageSettingData& stage, const std::string& key, Keys& paid) {
    if (!stage.TriggerInfo.contains(key) || !paid.insert(key).second) return;
    for (const std::string& needed : stage.TriggerInfo.at(key).needkey) MarkPaid(stage, needed, paid);
}

/// No record but the pad file holds an area, so one with nothing built on it shows only in the star points.
void MarkAreasPaidByPoints(const StageSettingData& stage, int starPoints, Keys& paid) {
    int unexplained = starPoints;
    for (const std::string& key : paid) unexplained -= stage.TriggerInfo.at(key).exp;

    for (const auto& [area, threshold] : stage.AreaInfo) {
        const std::string key = NameOf(area);
        if (paid.contains(key) || !stage.TriggerInfo.contains(key)) continue;
        const int exp = stage.TriggerInfo.at(key).exp;
        if (exp == 0 || exp > unexplained || starPoints < threshold) return;
        paid.insert(key);
        unexplained -= exp;
    }
}

} // namespace

TriggerSaveData RecoverPadState(const StageSettingData& stage, int starPoints,
                                const std::function<bool(const std::string&)>& isBought) {
    Keys paid;
    for (const auto& [key, row] : stage.TriggerInfo) {
        if (isBought(key)) MarkPaid(stage, key, paid);
    }
    MarkAreasPaidByPoints(stage, starPoints, paid);

    TriggerSaveData state;
    for (const auto& [key, row] : stage.TriggerInfo) {
        if (paid.contains(key)) {
            if (EnumNamed<Area>(key)) state.OpenArea(key);
            continue;
        }
        std::vector<std::string> met;
        std::ranges::copy_if(row.needkey, std::back_inserter(met),
                             [&](const auto& need) { return paid.contains(need); });
        if (met.empty()) continue;
        if (met.size() == row.needkey.size()) {
            state._savetriggerdata[key] = row.cost;
        } else {
            state._remainingtriggerkeydata[key] = std::move(met);
        }
    }
    return state;
}

} // namespace VELMODEV
