/*
 * Feeds visitors from the object pool into the park through one endless coroutine, and gives them
 * back to the pool when they leave. StartSpawn has to run first, since it finds the ticket office
 * whose queue HasRoom reads. The length of visitorList is what counts against the capacity, so
 * spawning and returning must both keep it up to date.
 */
#include "game/characters/visitors/VisitorSpawner.h"

#include "engine/async/Wait.h"
#include "engine/core/Random.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/tables/GameInfo.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;

namespace VELMODEV::Component::Visitors {

namespace {

/// Visitors beyond the park's capacity: those who queue outside and those on their way home.
constexpr int kVisitorsOutside = 30;
// Still allows a spawn: with 14 at the ticket office another visitor comes, with 15 the loop
// waits.
constexpr int kLongestTicketQueue = 14;

std::vector<std::string> CodesOf(const std::vector<VisitorSkinData>& skins) {
    std::vector<std::string> codes;
    codes.reserve(skins.size());
    for (const VisitorSkinData& skin : skins) codes.push_back(skin.skinCode);
    return codes;
}

VisitorUnit& PooledVisitor(const char* key) {
    ObjectPool& pool = ObjectPool::Instance();
    return *pool.FindComponent<VisitorUnit>(pool.GetObjectFromPool(key));
}

} // namespace

void VisitorSpawner::OnCreate() {
    const StageSettingData& stage = GameInfo::SelectedStageSetting();
    normalSkinData = CodesOf(stage.VisitorNormalSkinData);
    vipSkinData = CodesOf(stage.VisitorVipSkinData);
    ProductionManager::Instance()._visitorSpawner = this;
}

int VisitorSpawner::_activeCapacity() { return FacilityManager::Instance().maximumUserCount + kVisitorsOutside; }

std::string VisitorSpawner::DrawSkin(bool vip) const { return Dice().Pick(vip ? vipSkinData : normalSkinData); }

void VisitorSpawner::StartSpawn() {
    TickBooth = FacilityManager::Instance().Find(FacilityKeys::TicketOffice);
    // Keeps a repeated call from running a second loop beside the first, which would double the
    // rate.
    if (!isSpawn) SpawnLoop();
}

Routine VisitorSpawner::SpawnLoop() {
    isSpawn = true;
    while (true) {
        // The delay comes before the first visitor too. Time spent waiting for room is not made up
        // for: once there is room, one visitor comes and the delay starts again.
        co_await Delay(static_cast<float>(_spawnTime));
        while (!HasRoom()) co_await NextFrame();
        SpawnVisitor();
    }
}

bool VisitorSpawner::HasRoom() const {
    return _curActiveCount() < _activeCapacity() && TickBooth->_currentPlayingVisitor <= kLongestTicketQueue;
}

void VisitorSpawner::SpawnVisitor() {
    VisitorUnit& visitor = PooledVisitor(VisitorKey);
    visitor.GetNode().SetParent(GetNode());
    visitor.GetNode().SetPosition(GetNode().Position() + _enterPos).SetRotation(kNoRotation);
    visitorList.emplace_back(visitor);
    visitor.SetSpawner(*this);
}

void VisitorSpawner::ReturnVisitor(VisitorUnit& visitor) {
    // An extra from NoActionVisitorSpawn is not in the list; the erase then finds nothing and the
    // node still goes to the pool.
    std::erase(visitorList, &visitor);
    ObjectPool::Instance().ReturnObjectToPool(visitor.GetNode());
}

Task VisitorSpawner::VisitorAllStop() {
    // The loop is ended first, so that it adds no visitor during the frame waited for at the end.
    StopAllRoutines();
    for (const Ref<VisitorUnit>& visitor : visitorList) {
        visitor->StopMove();
        visitor->StopAllRoutines();
        visitor->ReturnEquipItem();
        visitor->ModelingReturn();
        visitor->_visitorUI->StopAllRoutines();
    }
    co_await NextFrame();
}

Node& VisitorSpawner::NoActionVisitorSpawn() {
    // Left out of visitorList, so an extra takes no place from the park's capacity and
    // VisitorAllStop does not reach it.
    VisitorUnit& extra = PooledVisitor(NoActionVisitorKey);
    extra.PairSpawn(*this);
    return extra.GetNode();
}

} // namespace VELMODEV::Component::Visitors
