/*
 * Converts a stage record to JSON and back. Workers are keyed by slot in memory and by text in
 * JSON, so writing serializes each slot, and reading parses the same text twice, once for each
 * layout. The form of a key decides which of the two passes takes the worker. A worker whose key
 * can't be understood is logged and dropped, and the rest of the stage still loads.
 */
#include "game/core/save/StageFile.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Json.h"
#include "game/core/save/DataManager.h"

using namespace engine;

namespace VELMODEV {
namespace {

/// Members match in any letter case, so `workerdatas` also picks up the earlier layout's "workerDatas".
struct StageFile {
    tsl::ordered_map<std::string, WorkerData> workerdatas;
    tsl::ordered_map<FacilityKeys, BuildingData> buildingDatas;
    UpgradeOfficeData upgradeOfficeData;
};
BOOST_DESCRIBE_STRUCT(StageFile, (), (workerdatas, buildingDatas, upgradeOfficeData))

struct OldWorkerData {
    bool HireWorker = false;
    WorkType workType = WorkType::None;
    int SpeedLevel = 0;
    int PowerLevel = 0;
};
BOOST_DESCRIBE_STRUCT(OldWorkerData, (), (HireWorker, workType, SpeedLevel, PowerLevel))

struct OldStageData {
    tsl::ordered_map<std::string, OldWorkerData> workerDatas;
};
BOOST_DESCRIBE_STRUCT(OldStageData, (), (workerDatas))

void SkipWorker(const std::string& key, std::string_view file) {
    LogWarning("{}: The saved worker \"{}\" is unknown and is left out.", file, key);
}

// The comma tells the layouts apart: a key such as "Clean01" has none.
bool IsCurrentKey(const std::string& key) { return text::Contains(key, ","); }

void TakeOldWorker(StageData& record, const std::string& key, const OldWorkerData& old, std::string_view file) {
    // "Clean01" splits at the zero into "Clean" and "1", which gives the type and, through
    // "Worker01", the count. The type comes from the key; the stored workType is not used.
    const std::vector<std::string> parts = text::Split(key, "0");
    const auto type = EnumNamed<WorkType>(parts.front());
    if (!type || parts.size() < 2) return SkipWorker(key, file);
    // A number with no matching WorkCount falls back to Worker01 and does not drop the worker.
    const WorkCount count = EnumNamed<WorkCount>("Worker0" + parts[1]).value_or(WorkCount::Worker01);
    // try_emplace keeps a worker already in the slot, so an entry of the current layout wins over
    // an old one.
    record.workerDatas.try_emplace({*type, count},
                                   WorkerData{*type, count, old.HireWorker, old.SpeedLevel, old.PowerLevel});
}

} // namespace

std::string StageToJson(const StageData& record) {
    StageFile file{.buildingDatas = record.buildingDatas, .upgradeOfficeData = record.upgradeOfficeData};
    for (const auto& [slot, worker] : record.workerDatas)
        file.workerdatas[DataManager::SerializeTupleKey(slot)] = worker;
    return Serialize(file);
}

StageData StageFromJson(const std::string& json, std::string_view fileName) {
    const auto file = Deserialize<StageFile>(json);
    StageData record{.buildingDatas = file.buildingDatas, .upgradeOfficeData = file.upgradeOfficeData};
    for (const auto& [key, worker] : file.workerdatas) {
        // The try stands inside the loop, so a bad key costs one worker and not the stage.
        try {
            if (IsCurrentKey(key)) record.workerDatas[DataManager::DeserializeTupleKey(key)] = worker;
        } catch (const std::invalid_argument&) {
            SkipWorker(key, fileName);
        }
    }
    // The second pass reads the workers without a workCount, which the old layout carries in the
    // key.
    const auto old = Deserialize<OldStageData>(json);
    for (const auto& [key, worker] : old.workerDatas) {
        if (!IsCurrentKey(key)) TakeOldWorker(record, key, worker, fileName);
    }
    return record;
}

} // namespace VELMODEV
