/*
 * Ties one worker slot to its record in the stage save. Init must come before any hiring, since
 * WorkerGenerate reads the key and home position that it fills in. HireWorker must in turn come
 * before Upgrade, which uses _workerComponent without a check. Player-facing changes go into the
 * record first and are then saved together with the user's data.
 */
#include "game/characters/workers/WorkerSet.h"

#include "engine/core/EnumNames.h"
#include "engine/storage/FileStore.h"
#include "game/characters/workers/MoveWorker.h"
#include "game/characters/workers/WorkerLevels.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/DataInitializer.h"
#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/facilities/WorkerManager.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;

namespace VELMODEV::Component::Worker {

namespace {

void SaveUserAndStage() {
    const SaveGroup together;
    DataManager::SaveUser_Data(false);
    DataManager::SaveStage_Data();
}

} // namespace

void WorkerSet::OnCreate() { WorkerManager::Instance().workerSets.emplace_back(this); }

WorkerData& WorkerSet::workerData() const {
    auto& records = DataManager::stageData().workerDatas;
    // try_emplace leaves an existing record untouched and inserts the initial one only when the
    // slot has none.
    return records.try_emplace(WorkerSlot{workType, workCount}, DataInitializer::InitWorkerData()).first.value();
}

void WorkerSet::Init() {
    WorkerData& record = workerData();
    record.workType = workType;
    record.workCount = workCount;
    positionSet = {GetNode().Position() + workerCreatePos, workingArea->Position(), workerLookAtPos, searchRadius};
    // For WorkType::Clean the pool key becomes "CleanWorker".
    _workerKey = NameOf(workType) + SUFFIX;
    if (record.HireWorker) HireWorker(0, true);
}

MoveWorker& WorkerSet::WorkerGenerate(WorkerSet& _set) {
    ObjectPool& pool = ObjectPool::Instance();
    Node& body = pool.GetObjectFromPool(_set._workerKey);
    // The body is placed at home before it is activated, and Init follows on the active body.
    body.SetPosition(_set.positionSet.originPos).SetActive(true);
    MoveWorker& worker = *pool.FindComponent<MoveWorker>(body);
    worker.Init(_set);
    return worker;
}

void WorkerSet::HireWorker(int getExp, bool restore) {
    // A second call keeps the present worker. With `restore` set it ends after this step: no
    // sound, no points and no save.
    if (!_workerComponent) _workerComponent = WorkerGenerate(*this);
    if (restore) return;

    workerData().HireWorker = true;
    SoundManager::PlaySFXOneShot(SFX::SE_Upgrade, /*isException=*/true);
    WorkerManager::Instance().WorkerUpgradeProduction(_workerComponent->GetNode());
    DataManager::user().GetStarPoint(getExp);
    SaveUserAndStage();
}

void WorkerSet::Upgrade(int /*level*/, int getexp) {
    constexpr float kSparkleSeconds = 2;
    WorkerManager& workers = WorkerManager::Instance();
    Node& worker = _workerComponent->GetNode();
    if (!ProductionManager::Instance().cheat) workers.WorkerUpgradeProduction(worker);

    // Each new level is counted from the record, and SetLevel holds it at the last one in the
    // table.
    SetLevel(UpgradeType::Power, workerData().PowerLevel + 1);
    SetLevel(UpgradeType::Speed, workerData().SpeedLevel + 1);
    SoundManager::PlaySFXOneShot(SFX::SE_Upgrade_2);
    workers.WorkerParticle(worker, kSparkleSeconds);
    DataManager::user().GetStarPoint(getexp);
    SaveUserAndStage();
}

void WorkerSet::CheatWorkerSetting() {
    HireWorker(0, true);
    // The restoring call above returns before it sets this flag, so it is set here.
    workerData().HireWorker = true;
    const int top = UpgradesOf(workType).upgradeLevelMax;
    SetLevel(UpgradeType::Power, top);
    SetLevel(UpgradeType::Speed, top);
    SaveUserAndStage();
}

// Needs a hired worker. The level is stored before the worker updates itself. With five values in
// the table the highest index is 4, so a request for 5 stores 4.
void WorkerSet::SetLevel(UpgradeType type, int level) {
    const WorkerUpgradeInfo& table = UpgradesOf(workType);
    if (type == UpgradeType::Power) {
        workerData().PowerLevel = ClampLevel(level, table.powerValue);
        _workerComponent->UpdatePower();
    } else {
        workerData().SpeedLevel = ClampLevel(level, table.speedValue);
        _workerComponent->UpdateSpeed();
    }
}

} // namespace VELMODEV::Component::Worker
