/*
 * Restores a stage's record, star points and pads from its unlock table. Repair first lets Walk
 * follow the needed pads, which changes the record through a reference and adds up starPoint, and
 * only then stores the points, hires the workers and saves.
 */
#include "game/core/migration/Datacorrect.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/tables/TriggerKeys.h"
#include "game/progression/pads/TriggerSaveData.h"

using namespace engine;

namespace VELMODEV {

// currentTriggerkey is read through setting, so setting must stay declared before it.
Datacorrect::Datacorrect(Stage stage)
    : stage(stage),
      setting(GameInfo::StageSettingInfo().at(stage)),
      record(DataManager::stageDataDic().at(stage)),
      currentTriggerkey(setting.LevelInfo.at(DataManager::user().stageStarData.at(stage).StarLevel).Triggerkey) {}

void Datacorrect::Repair() {
    Walk(currentTriggerkey);
    DataManager::user().stageStarData.at(stage).StarPoint = starPoint;
    for (auto worker = record.workerDatas.begin(); worker != record.workerDatas.end(); ++worker) {
        worker.value().HireWorker = true;
    }
    SavePads();
    DataManager::SaveStage_Data(stage);
}

void Datacorrect::Walk(const std::string& key) {
    if (EndsTheWalk(key) || !setting.TriggerInfo.contains(key)) return;
    const TriggerInfoData& pad = setting.TriggerInfo.at(key);
    if (processedKeys.insert(key).second) starPoint += pad.exp;
    // MarkPaid returns before the staff when it unlocks a facility, so the playground gets its
    // staff here.
    if (key == TriggerKeyOf(FacilityKeys::Playground01, TriggerType::_Unlock)) {
        record.buildingDatas[FacilityKeys::Playground01].HireStaff = true;
    }
    for (const std::string& needed : pad.needkey) {
        // If two pads need the same third one, it is marked and followed from the first and
        // skipped from the second.
        if (!onSameKeys.insert(needed).second) continue;
        MarkPaid(needed);
        Walk(needed);
    }
}

bool Datacorrect::EndsTheWalk(const std::string& key) const {
    if (key == TriggerKeyOf(FacilityKeys::TicketOffice, TriggerType::_Unlock)) return true;
    if (stage == Stage::Stage1 && text::Contains(key, "RentalTrashWorker01_WorkerUnlock")) return false;
    return text::Contains(key, "Worker");
}

void Datacorrect::MarkPaid(const std::string& key) {
    // The goods shops' names hold a '_' of their own (GoodsShop_01_Unlock); read whole, they are built and staffed
    // like any other facility on the way, where a split at the first '_' would leave them unbuilt behind open pads.
    const TriggerKeyParts pad = ReadTriggerKey(key);
    if (!pad.facility || pad.kind == TriggerType::None) return;
    BuildingData& building = record.buildingDatas[*pad.facility];
    // Walking backwards meets higher levels first: _Lv2 sets Level 2, _Lv1 keeps max(2, 1), and
    // _Unlock must not put a facility that is already open back to 0.
    if (pad.kind == TriggerType::_Unlock && building.Islocked()) {
        building.Level = 0;
        return;
    }
    building.HireStaff = pad.facility != FacilityKeys::PhotoZone;
    if (pad.kind == TriggerType::_Lv1) building.Level = std::max(building.Level, 1);
    if (pad.kind == TriggerType::_Lv2) building.Level = 2;
}

void Datacorrect::SavePads() const {
    TriggerSaveData pads;
    // The pad where the walk began goes on offer at its full cost.
    pads._savetriggerdata[currentTriggerkey] = setting.TriggerInfo.at(currentTriggerkey).cost;
    for (const Area area : kAreas) {
        if (area != Area::Area03_Unlock || stage == Stage::Stage1) pads.OpenArea(NameOf(area));
    }
    pads.Write(stage);
}

} // namespace VELMODEV
