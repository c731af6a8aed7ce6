/*
 * Derives a stage's state again from the pads that count as bought. The constructor reads them
 * from the pad save into `paid`, and what the shown pads needed into `claimed`. RebuildRecord can
 * then widen `paid` and KeepAgreed narrow it, before Apply works out stars, staff, workers and
 * pads from it. `record` and `stars` refer to DataManager's own data, so changes are seen there
 * before anything is saved.
 */
#include "game/core/migration/VersionUpdate.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <span>

#include "engine/core/Strings.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/tables/TriggerKeys.h"
#include "game/progression/pads/PadRecovery.h"

using namespace engine;

namespace VELMODEV {
namespace {

/// Both by the level that they lead to.
constexpr std::array kFacilityPads{TriggerType::_Unlock, TriggerType::_Lv1, TriggerType::_Lv2};
constexpr std::array kWorkerPads{TriggerType::Worker_Unlock, TriggerType::Worker_Lv1, TriggerType::Worker_Lv2,
                                 TriggerType::Worker_Lv3};

// The position in the list is the level, so _Lv2 gives 2; a kind that is not listed, such as
// _Staff, gives none.
std::optional<int> LevelAmong(std::span<const TriggerType> pads, TriggerType kind) {
    const auto pad = std::ranges::find(pads, kind);
    if (pad == pads.end()) return std::nullopt;
    return static_cast<int>(pad - pads.begin());
}

// A level covers those below it: at Level 1 the _Unlock and _Lv1 pads show as paid, but _Lv2 does
// not.
bool Shows(const BuildingData& building, TriggerType kind) {
    const auto level = LevelAmong(kFacilityPads, kind);
    return level ? building.Level >= *level : kind == TriggerType::_Staff && building.HireStaff;
}

bool Shows(const WorkerData& worker, TriggerType kind) {
    const auto level = LevelAmong(kWorkerPads, kind);
    // Level 0 goes by the hire flag, since a SpeedLevel of 0 would also pass for a worker who was
    // never hired.
    return level && (*level == 0 ? worker.HireWorker : worker.SpeedLevel >= *level);
}

} // namespace

VersionUpdate::VersionUpdate(Stage stage, const TriggerSaveData& saved)
    : stage(stage),
      setting(GameInfo::StageSettingInfo().at(stage)),
      record(DataManager::stageDataDic().at(stage)),
      stars(DataManager::user().stageStarData.at(stage)) {
    // With the end pad on show, the rest of the save is not read and `claimed` stays empty.
    if (saved._savetriggerdata.contains(kEndTriggerKey)) {
        MarkPaid(setting, kEndTriggerKey, paid);
        return;
    }
    for (const auto& [waiting, keys] : saved._remainingtriggerkeydata) {
        for (const std::string& key : keys) MarkPaid(setting, key, paid);
    }
    for (const auto& [area, state] : saved._areatriggerdata) MarkPaid(setting, area, paid);
    for (const auto& [shown, price] : saved._savetriggerdata) {
        // A pad that the current tables no longer have tells nothing about what it needed.
        if (!setting.TriggerInfo.contains(shown)) continue;
        std::ranges::copy(setting.TriggerInfo.at(shown).needkey, std::back_inserter(claimed));
    }
    for (const std::string& key : claimed) {
        if (RecordsShowPaid(key)) MarkPaid(setting, key, paid);
    }
}

void VersionUpdate::RebuildRecord() {
    // The record was lost and cannot confirm the claims, so they are taken as paid without it.
    for (const std::string& key : claimed) MarkPaid(setting, key, paid);
    for (const auto& [key, pad] : setting.TriggerInfo) {
        if (RecordsShowPaid(key)) MarkPaid(setting, key, paid);
    }
    for (const std::string& key : paid) {
        const TriggerKeyParts parts = ReadTriggerKey(key);
        if (parts.facility) {
            int& level = record.buildingDatas[*parts.facility].Level;
            // Levels are only raised, so the order of the keys does not matter: after _Lv2 has
            // given 2, _Unlock leaves it at 2. Kinds without a level, such as _Staff, change
            // nothing.
            level = std::max(level, LevelAmong(kFacilityPads, parts.kind).value_or(level));
        } else if (parts.worker) {
            // Apply skips workers who have no entry, so one is made here; hiring and levels are
            // left to TakePaidPad.
            record.workerDatas.try_emplace(*parts.worker, WorkerData{parts.worker->workType, parts.worker->workCount});
        }
    }
}

void VersionUpdate::KeepAgreed(bool starsKnown) {
    PaidPads shown = paid;
    for (const std::string& key : claimed) MarkPaid(setting, key, shown);
    // The record holds what facilities and workers were bought; the stars, which areas had been offered.
    std::erase_if(shown, [&](const std::string& key) {
        const TriggerKeyParts parts = ReadTriggerKey(key);
        if (parts.facility || parts.worker) return !RecordsShowPaid(key);
        const auto area = EnumNamed<Area>(key);
        return starsKnown && area && stars.StarPoint < PointsToOffer(*area);
    });
    // A pad counts only with all that it needed, which may in turn have been dropped.
    for (bool dropped = true; dropped;) {
        // Passes repeat until one drops nothing: when C goes, B that needed it must go, and then A
        // that needed B. Needed keys that the table lacks are ignored, or their pads could never
        // count.
        dropped = std::erase_if(shown, [&](const std::string& key) {
                      return std::ranges::any_of(setting.TriggerInfo.at(key).needkey, [&](const std::string& needed) {
                          return setting.TriggerInfo.contains(needed) && !shown.contains(needed);
                      });
                  }) > 0;
    }
    // HighestPaid reads `paid`, so the agreed pads must be in place before the record is cut back
    // to them.
    paid = std::move(shown);

    // What the record holds beyond the pads paid, where the stage sells it on a pad.
    for (auto entry = record.buildingDatas.begin(); entry != record.buildingDatas.end(); ++entry) {
        if (!setting.TriggerInfo.contains(TriggerKeyOf(entry.key(), TriggerType::_Unlock))) continue;
        // This only lowers: Level 2 with _Unlock and _Lv1 paid becomes 1, and with no pad paid it
        // becomes -1, below the 0 of an unlocked facility.
        entry.value().Level =
            std::min(entry.value().Level,
                     HighestPaid(kFacilityPads, [&](TriggerType kind) { return TriggerKeyOf(entry.key(), kind); }));
    }
    for (auto entry = record.workerDatas.begin(); entry != record.workerDatas.end(); ++entry) {
        if (!setting.TriggerInfo.contains(TriggerKeyOf(entry.key(), TriggerType::Worker_Unlock))) continue;
        WorkerData& worker = entry.value();
        const int level = HighestPaid(kWorkerPads, [&](TriggerType kind) { return TriggerKeyOf(entry.key(), kind); });
        if (level < 0) worker = {worker.workType, worker.workCount};
        // HighestPaid gives -1 when nothing is paid, which must not end up as a worker's level.
        worker.SpeedLevel = std::min(worker.SpeedLevel, std::max(level, 0));
        worker.PowerLevel = std::min(worker.PowerLevel, std::max(level, 0));
    }
}

int VersionUpdate::HighestPaid(std::span<const TriggerType> kinds,
                               const std::function<std::string(TriggerType)>& keyOf) const {
    int highest = -1;
    for (std::size_t level = 0; level < kinds.size(); ++level) {
        if (paid.contains(keyOf(kinds[level]))) highest = static_cast<int>(level);
    }
    return highest;
}

// The order matters: the stars restart before the rows add to them, and areas are offered last,
// since that needs the final points and the pads already laid out.
void VersionUpdate::Apply() {
    stars.StarPoint = 0;
    stars.StarLevel = 1;
    for (const auto& [key, pad] : setting.TriggerInfo) TakeRow(pad);
    pads = LayOutPads(setting, paid);
    for (const Area area : kAreas) OfferArea(area);
    pads.Write(stage);
    DataManager::SaveStage_Data(stage);
}

bool VersionUpdate::RecordsShowPaid(const std::string& key) {
    const TriggerKeyParts parts = ReadTriggerKey(key);
    if (parts.facility) {
        // Looking up with find keeps a mere question from adding an entry to the record.
        const auto building = record.buildingDatas.find(*parts.facility);
        return building != record.buildingDatas.end() && Shows(building->second, parts.kind);
    }
    const WorkerData* worker = WorkerOf(key);
    return worker && Shows(*worker, parts.kind);
}

WorkerData* VersionUpdate::WorkerOf(const std::string& key) {
    const auto slot = ReadTriggerKey(key).worker;
    return slot && record.workerDatas.contains(*slot) ? &record.workerDatas.at(*slot) : nullptr;
}

void VersionUpdate::TakeRow(const TriggerInfoData& pad) {
    const std::string& key = pad.triggerKeys;
    const bool isPaid = paid.contains(key);
    // An opened area brought its points when it was paid, as every other pad did, so they are counted here too.
    if (isPaid) GainStars(pad.exp);
    // Areas have no staff or workers to set; OfferArea deals with their pads.
    if (text::Contains(key, "Area")) return;

    const bool due =
        std::ranges::all_of(pad.needkey, [this](const std::string& needed) { return paid.contains(needed); });
    if (isPaid) {
        TakePaidPad(pad);
    } else if (due) {
        TakeOpenPad(pad);
    }
}

void VersionUpdate::TakeOpenPad(const TriggerInfoData& pad) {
    const std::string& key = pad.triggerKeys;
    const TriggerKeyParts parts = ReadTriggerKey(key);
    if (text::Contains(key, kEndTriggerKey)) {
        // The threshold is that of the level before the top one, so with MaxLevel 5 it is level
        // 4's; a stage with a single level uses level 1's.
        const int lastThreshold = setting.LevelInfo.at(std::max(setting.MaxLevel - 1, 1)).MaxStarPoint;
        stars = {.LevelMax = true, .StarLevel = setting.MaxLevel, .StarPoint = lastThreshold};
    } else if (parts.facility) {
        // An open level pad leaves the staff as they are, while an open unlock or staff pad means
        // that nobody is hired yet.
        if (!text::Contains(key, "_Lv")) record.buildingDatas[*parts.facility].HireStaff = false;
    } else if (WorkerData* worker = WorkerOf(key)) {
        // The open pad may be an upgrade: with Worker_Unlock paid and Worker_Lv1 on offer, the
        // worker stays hired.
        worker->HireWorker = std::ranges::any_of(
            kWorkerPads, [&](TriggerType kind) { return paid.contains(TriggerKeyOf(*parts.worker, kind)); });
        if (!worker->HireWorker) worker->SpeedLevel = worker->PowerLevel = 0;
    }
}

void VersionUpdate::TakePaidPad(const TriggerInfoData& pad) {
    const std::string& key = pad.triggerKeys;
    const TriggerKeyParts parts = ReadTriggerKey(key);
    const auto workerLevel = LevelAmong(kWorkerPads, parts.kind);
    if (parts.facility) {
        // The ticket office has staff only once its own _Staff pad is paid; other facilities get
        // them with any paid pad, except the photo zone, which has none.
        record.buildingDatas[*parts.facility].HireStaff =
            parts.facility == FacilityKeys::TicketOffice
                ? paid.contains(TriggerKeyOf(FacilityKeys::TicketOffice, TriggerType::_Staff))
                : parts.facility != FacilityKeys::PhotoZone;
    } else if (WorkerData* worker = WorkerOf(key); worker && workerLevel) {
        if (workerLevel == 0) worker->HireWorker = true;
        worker->SpeedLevel = worker->PowerLevel = *workerLevel;
    }
}

void VersionUpdate::GainStars(int points) {
    stars.StarPoint += points;
    // Points run on across levels: with a threshold of 10, 8 points and a pad of 5 give level 2
    // with 13 points. One pad raises the level by one at most.
    if (stars.StarLevel < setting.MaxLevel && stars.StarPoint >= setting.LevelInfo.at(stars.StarLevel).MaxStarPoint) {
        ++stars.StarLevel;
    }
}

int VersionUpdate::PointsToOffer(Area area) const {
    const std::string key = NameOf(area);
    int opensAt = 1;
    while (opensAt < setting.MaxLevel && setting.LevelInfo.at(opensAt).Triggerkey != key) ++opensAt;
    // An area that opens at level 3 shows once level 2's MaxStarPoint is reached.
    return opensAt > 1 ? setting.LevelInfo.at(opensAt - 1).MaxStarPoint : std::numeric_limits<int>::max();
}

void VersionUpdate::OfferArea(Area area) {
    const std::string key = NameOf(area);
    if (paid.contains(key) || !setting.TriggerInfo.contains(key)) return;
    if (stars.StarPoint >= PointsToOffer(area))
        pads._savetriggerdata.try_emplace(key, setting.TriggerInfo.at(key).cost);
}

} // namespace VELMODEV
